/*
 * Keeps a text with its style and turns it into quads in two steps, each done when first needed:
 * `layout` sets the text, and `draw` paints a picture from that once the label is in view. Setters
 * that can move letters go through `layOutAgain`, which drops both results; those that only change
 * the look go through `paintAgain`, which drops the picture alone. The font is not kept but opened
 * again for each measuring or painting. Texts pass through `charactersOf` first, so that layout,
 * spans and painting count the same characters.
 */
#include "engine/text/label.h"

#include <algorithm>
#include <cmath>

#include "engine/text/font.h"
#include "engine/text/utf8.h"

namespace zuvo {
namespace {

// Sizes and texts come from data files and from the server, and must not cost unbounded time or memory.
constexpr std::size_t mostBytes = 4096;
constexpr float largestFontSize = 1000;
constexpr float longestSide = 16384;
constexpr float widestEffect = 64;

// NaN needs its own case, as std::clamp would hand it through. It gives 0 even where `lowest` is
// above 0.
float bounded(float value, float lowest, float highest) {
    return std::isnan(value) ? 0 : std::clamp(value, lowest, highest);
}

std::u32string charactersOf(std::string_view text) {
    std::u32string characters = utf8::decode(text.substr(0, mostBytes));
    // Must come before the erasure, which would drop the tab and join the words beside it.
    std::ranges::replace(characters, U'\t', U' ');
    std::erase_if(characters, [](char32_t character) { return character < U' ' && character != U'\n'; });
    return characters;
}

// Never null, so callers use the result unchecked. If a bitmap font cannot be opened or lacks one
// character, the whole text is set in outline fonts instead.
std::unique_ptr<Font> openFont(const std::string& name, std::u32string_view text) {
    std::unique_ptr<Font> font = name.ends_with(".fnt") ? openBitmapFont(name, text) : nullptr;
    return font ? std::move(font) : openOutlineFont(name);
}

// A label that is shown much enlarged is painted finer; a pulse or an overshoot is not worth that.
float enlargement(const Transform& toTarget) {
    // The lengths of the two transformed axes, which rotation leaves alone. The larger one counts:
    // 1.4 rounds to 1, 2.6 to 3, and anything above 4 stays at 4.
    const float scale = std::max(std::hypot(toTarget.a, toTarget.b), std::hypot(toTarget.c, toTarget.d));
    return bounded(std::round(scale), 1, 4);
}

// Small letters blur between two pixels, where the centre of an odd box puts them.
Transform onWholePixels(Transform toTarget, float density) {
    // Only for a label that is neither scaled nor turned. At density 2 an offset of 10.3 is 20.6
    // pixels, which rounds to 21 and gives 10.5.
    if (toTarget.a == 1 && toTarget.d == 1) {
        const Vec2 pixels = toTarget.offset * density;
        toTarget.offset = Vec2{std::round(pixels.x), std::round(pixels.y)} / density;
    }
    return toTarget;
}

}  // namespace

// Joins the boxes of the lines, each reaching from its top, a baseline above the origin, down by
// the line height. Fonts whose glyphs may leave their lines override this.
Rect Font::ink(const TextLayout& layout, float fontSize) {
    std::optional<Rect> around;
    for (const TextLayout::Line& line : layout.lines) {
        const float top = line.origin.y + baseline() * fontSize;
        const Rect lineBox =
            Rect::between({line.origin.x, top - lineHeight * fontSize}, {line.origin.x + line.width, top});
        around = around ? around->including(lineBox) : lineBox;
    }
    return around.value_or(Rect{});
}

// The density and enlargement are those it was painted for; `draw` compares them to decide whether
// it still serves.
struct Label::Painted {
    TextPicture picture;
    float density;
    float enlargement;
};

Label::Label(std::string text, std::string font, float fontSize)
    : text_(std::move(text)), font_(std::move(font)) {
    anchor({0.5, 0.5});
    // Goes through the setter, so that the size is bounded here too.
    this->fontSize(fontSize);
}

// Defined here because the unique_ptr members need the complete TextLayout and Painted to delete
// them.
Label::~Label() = default;

Label& Label::text(std::string text) {
    // Keeps the layout and the picture when a caller sets the same text over and over.
    if (text == text_) return *this;
    text_ = std::move(text);
    return layOutAgain();
}

Label& Label::fontSize(float size) {
    style_.fontSize = bounded(size, 0, largestFontSize);
    return layOutAgain();
}

// This colour is painted into an outline font's picture, so a change needs a new one. The tint is
// applied to the quads in `draw` and needs none.
Label& Label::colour(Colour colour) {
    if (colour == style_.colour) return *this;
    style_.colour = colour;
    return paintAgain();
}

Label& Label::dimensions(Size size) {
    style_.dimensions = {bounded(size.width, 0, longestSide), bounded(size.height, 0, longestSide)};
    return layOutAgain();
}

Label& Label::align(Align horizontal, VerticalAlign vertical) {
    style_.align = horizontal;
    style_.verticalAlign = vertical;
    return layOutAgain();
}

Label& Label::outline(Colour colour, float width) {
    style_.outline.reset();
    // A width of 0 or less, or NaN, leaves the outline removed.
    if (width > 0) style_.outline = {colour, std::min(width, widestEffect)};
    return paintAgain();
}

Label& Label::shadow(Colour colour, Vec2 offset) {
    const auto near = [](float distance) { return bounded(distance, -widestEffect, widestEffect); };
    style_.shadow = {colour, {near(offset.x), near(offset.y)}};
    return paintAgain();
}

Label& Label::glow(Colour colour) {
    style_.glow = colour;
    return paintAgain();
}

Size Label::size() const {
    const Size fixed = style_.dimensions;
    // With both sides fixed, no font is opened and nothing is laid out.
    return fixed.width > 0 && fixed.height > 0 ? fixed : layout().size;
}

// The arguments count bytes but the layout counts characters, so the text before the span and the
// span itself are decoded to get their lengths. In "é b" the b is byte 3, and `before` holds 2
// characters.
std::optional<Rect> Label::spanBox(std::size_t first, std::size_t count) const {
    if (count == 0 || first + count > std::min(text_.size(), mostBytes)) return std::nullopt;
    const std::u32string before = charactersOf(std::string_view(text_).substr(0, first));
    const std::u32string span = charactersOf(std::string_view(text_).substr(first, count));
    for (const TextLayout::Line& line : layout().lines) {
        if (before.size() < line.start || before.size() + span.size() > line.start + line.text.size())
            continue;
        const std::u32string characters = charactersOf(text_);
        const std::unique_ptr<Font> font = openFont(font_, characters);
        const float size = style_.fontSize;
        const std::u32string_view text(line.text);
        // Measures the part of the line before the span; advances are in ems, hence the factor.
        const float left = line.origin.x + font->advance(text.substr(0, before.size() - line.start)) * size;
        const float top = line.origin.y + font->baseline() * size;
        const Vec2 corner{left, top - Font::lineHeight * size};
        return Rect{corner, {font->advance(span) * size, Font::lineHeight * size}};
    }
    return std::nullopt;
}

Rect Label::inkBounds() const {
    if (layout().lines.empty()) return {};
    return openFont(font_, charactersOf(text_))->ink(layout(), style_.fontSize);
}

// The reference holds until the next `layOutAgain`.
const TextLayout& Label::layout() const {
    if (!layout_) {
        const std::u32string characters = charactersOf(text_);
        layout_ = std::make_unique<TextLayout>(layOut(characters, *openFont(font_, characters), style_));
    }
    return *layout_;
}

Label& Label::layOutAgain() {
    layout_.reset();
    return paintAgain();
}

Label& Label::paintAgain() {
    painted_.reset();
    changed();
    return *this;
}

void Label::draw(Renderer& renderer, const Transform& toTarget) {
    const Rect& extent = layout().extent;
    const float overhang = style_.fontSize;  // accents, tails and effects stand out of the lines
    // Adds half a font size on each side: 20 units at size 40.
    const Rect reach =
        Rect::around(extent.centre(), {extent.size.width + overhang, extent.size.height + overhang});
    if (layout().lines.empty() || look().alpha == 0 || !renderer.inView(reach, toTarget)) return;

    const float density = renderer.density();
    const float enlarged = enlargement(toTarget);
    // A picture painted finer than needed is kept, so shrinking costs nothing: one painted for 3
    // still serves at 1, but one painted for 1 is painted anew at 2. Another density always
    // repaints.
    if (!painted_ || painted_->density != density || painted_->enlargement < enlarged) {
        TextPicture picture =
            openFont(font_, charactersOf(text_))->paint(layout(), style_, density * enlarged);
        painted_ = std::make_unique<Painted>(Painted{std::move(picture), density, enlarged});
    }
    // A copy, because the tint and fading may differ at each drawing while the picture stays.
    for (Quad quad : painted_->picture.quads) {
        quad.colour = quad.colour * look();
        renderer.draw(*painted_->picture.texture, quad, onWholePixels(toTarget, density));
    }
}

}  // namespace zuvo
