/*
 * Keeps the typed line as code points and draws it through one of two labels: the placeholder
 * while the line is empty, the entry otherwise. Edits from the keyboard and from code alike end in
 * showCharacters(), which cuts the line to its limit, rebuilds the entry and restarts the blink. A
 * tap or a neighbour's Tab leads to attach(), and keyboardGone() undoes what that set up.
 */
#include "engine/ui/text_field.h"

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"
#include "engine/text/utf8.h"

namespace zuvo {
namespace {

// The least width counts the margins in: a field 100 wide takes touches over 280, not 140, and one
// 300 wide over 340.
constexpr float narrowestTouchArea = 280;
constexpr float touchMargin = 20;
constexpr Seconds blinkPeriod = 1;

}  // namespace

TextField::TextField(const std::string& placeholder, const std::string& font, float fontSize)
    : placeholder_(placeholder, font, fontSize), entry_("", font, fontSize) {
    anchor({0.5, 0.5});
    placeholder_.anchor({});
    entry_.anchor({});
}

// Goes through typed(), so text set from code loses its control characters and is cut just as
// keyboard input is.
TextField& TextField::text(std::string_view text) {
    characters_.clear();
    typed(text);
    return *this;
}

TextField& TextField::mostCharacters(std::size_t count) {
    mostCharacters_ = count;
    return showCharacters();
}

TextField& TextField::password() {
    password_ = true;
    return showCharacters();
}

TextField& TextField::onAttach(Handler handler) {
    onAttach_ = std::move(handler);
    return *this;
}

TextField& TextField::onDetach(Handler handler) {
    onDetach_ = std::move(handler);
    return *this;
}

TextField& TextField::onEnter(Handler handler) {
    onEnter_ = std::move(handler);
    return *this;
}

TextField& TextField::followedBy(TextField& next) {
    // The lifetime goes with the pointer, so that tabbed() gets null, not a dangling field, once
    // the neighbour is destroyed.
    next_ = {&next, next.lifetime()};
    next.previous_ = {this, lifetime()};
    return *this;
}

std::string TextField::text() const {
    return utf8::encode(characters_);
}

Size TextField::size() const {
    const Size hint = placeholder_.size();
    const Size entry = entry_.size();
    return {std::max(hint.width, entry.width), std::max({hint.height, entry.height, entry_.fontSize()})};
}

bool TextField::takes(const Touch& touch) const {
    const Size area{std::max(size().width + 2 * touchMargin, narrowestTouchArea),
                    size().height + 2 * touchMargin};
    return shown() && Rect::around(size().centre(), area).contains(toLocal(touch.point));
}

TouchClaim TextField::touchBegan(const Touch& touch) {
    return takes(touch) ? TouchClaim::swallow : TouchClaim::none;
}

void TextField::touchEnded(const Touch& touch) {
    if (!attached_ && takes(touch)) attach();
}

void TextField::attach() {
    input::giveKeyboardTo(*this, *this);
    attached_ = true;
    sinceChange_ = 0;
    wantUpdates();  // the caret blinks
    // The copy keeps the function alive while it runs, even if it sets another handler or destroys
    // the field.
    if (const Handler handler = onAttach_) handler();
}

void TextField::keyboardGone() {
    attached_ = false;
    wantUpdates(false);
    changed();
    if (const Handler handler = onDetach_) handler();
}

void TextField::entered() {
    if (const Handler handler = onEnter_) handler();
}

void TextField::tabbed(bool backwards) {
    TextField* field = (backwards ? previous_ : next_).get();
    // Past a hidden neighbour the search does not go on: the keyboard stays where it is.
    if (field && field->shown()) field->attach();
}

void TextField::typed(std::string_view text) {
    for (const char32_t character : utf8::decode(text)) {
        // Line breaks, tabs and DEL are dropped: "a\nb" becomes "ab".
        if (character >= U' ' && character != U'\x7F') characters_ += character;
    }
    showCharacters();
}

void TextField::erased() {
    // Takes one code point, so an accent stored apart from its letter goes first.
    if (!characters_.empty()) characters_.pop_back();
    showCharacters();
}

TextField& TextField::showCharacters() {
    if (characters_.size() > mostCharacters_) characters_.resize(mostCharacters_);
    entry_.text(password_ ? std::string(characters_.size(), '*') : text());
    sinceChange_ = 0;
    return *this;
}

void TextField::update(Seconds elapsed) {
    sinceChange_ += elapsed;
    changed();
}

void TextField::draw(Renderer& renderer, const Transform& toTarget) {
    Label& label = characters_.empty() ? placeholder_ : entry_;
    label.tint(look()).opacity(look().alpha).render(renderer, toTarget);

    // Lit for the first half of each second: on at 0.3, off at 0.7, on again at 1.2. As an edit
    // sets the time to 0, the caret shows while one types.
    if (attached_ && std::fmod(sinceChange_, blinkPeriod) < blinkPeriod / 2) {
        const float x = characters_.empty() ? -3 : entry_.size().width + 3;
        renderer.fill(Rect::around({x, size().height / 2}, {2, entry_.fontSize()}), look(), toTarget);
    }
}

}  // namespace zuvo
