/*
 * Lets the child trace a character dot by dot in a fixed order. The finger moves a hidden pen;
 * trace compares it with the one dot that is due, nextDot_, reveals that dot and moves on, until
 * the last dot calls complete. Beside this, playHint runs on a timer and starts moveHint, which
 * walks a hand along the dots still to do. Both sides share nextDot_ and strokesEnded_, so the
 * hint follows the child's progress.
 */
#include "activities/letter_tracing/letter_tracing.h"

#include <fmt/core.h>

#include <array>

#include "activities/letter_tracing/character_pictures.h"
#include "app/hud/activity_feedback.h"
#include "app/worksheet_unavailable.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

using Mode = CharacterLayout::Mode;

constexpr int lastTestedMark = 15;
constexpr std::array paints{colours::green,  colours::red,     colours::blue,
                            colours::orange, colours::magenta, colours::yellow};

const char* backgroundOf(int bgType) {
    switch (bgType) {
        case 2: return "FC_Body_Part_BG.jpg";
        case 3: return "Letter_Tracing_BG_1.png";
        case 4: return "tracing_three_line_bg.jpg";
        default: return "Letter_Tracing_BG_3.png";
    }
}

}  // namespace

ScenePtr Letter_Tracing::createScene(const ActivityKey& key, int bgType, Worksheet worksheet) {
    auto layout = CharacterLayout::fromKey(key);
    if (!layout) throw WorksheetUnavailable(fmt::format("\"{}\" names no character to trace", key));
    return makeScene<Letter_Tracing>(std::move(worksheet), std::move(*layout), bgType);
}

// slots().front() needs at least one slot, which fromKey ensures by returning nothing for an empty
// layout.
Letter_Tracing::Letter_Tracing(Worksheet worksheet, CharacterLayout layout, int bgType)
    : layout_(std::move(layout)),
      worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_,
                          layout_.mode() == Mode::number ? "Number_Tracing" : "Letter_Tracing")
               .z(1000)),
      pen_(add<Sprite>("TracingDot.png").at(frame::centre + layout_.slots().front().offset).hide()),
      hand_(add<Sprite>("Tracing Hand.png").anchor({0.1, 0.9}).scale(0.5).z(47).hide()),
      puff_(add<Particles>("drier.plist").at({512000, 384}).z(1000).hide()) {
    // At its usual size the mascot would stand in front of a third digit.
    hud_.character.at({935, -20}).scale(layout_.slots().size() < 3 ? 0.45f : 0.3f);

    const Colour paint = paints.at(randomInt(0, paints.size() - 1));
    pen_.tint(paint);
    colourPuff(paint);
    addDots(paint);
    addLabels();
    addCharacterPictures(*this, layout_);
    pokeHoleAtPoint(*this, layout_, backgroundOf(bgType));
    // addDots must have filled dots_ before the hand can stand on one.
    hand_.at(dots_.at(nextDot_)->position());

    every(3.0, &Letter_Tracing::playHint);
    worksheet_.endsWithPlay(*this, &Letter_Tracing::playHint);
    worksheet_.endsWithPlay(*this, &Letter_Tracing::moveHint);
    // A touch stops new hints from starting; letting go brings them back after 1.5 seconds, then
    // every 4. A walk already under way has its own timer, moveHint, which is not cancelled here.
    listen({.began = [this](const Touch&) { cancel(&Letter_Tracing::playHint); },
            .moved = member(&Letter_Tracing::trace),
            .ended = [this](const Touch&) { every(4.0, &Letter_Tracing::playHint, {.firstDelay = 1.5}); }});
    hud_.allInput(true);
}

void Letter_Tracing::addDots(Colour paint) {
    const float size = layout_.mode() == Mode::hindiLetter ? 0.7f : 1.2f;
    for (const Vec2 place : layout_.dotPositions()) {
        // Hidden dots still serve as targets, since trace tests their boxes.
        dots_.push_back(
            &add<Sprite>("TracingDot.png").at(place).scale(size).z(2).tint(paint).opacity(200).hide());
    }
    dots_.front()->opacity(1).show();
}

void Letter_Tracing::addLabels() {
    // The count runs on through a number: if its first digit has two labels, the second digit's
    // labels start at 3.
    int number = 0;
    for (const Vec2 place : layout_.labelPositions()) {
        add<Sprite>(fmt::format("playarea_number{}.png", ++number)).at(place).z(10);
    }
}

void Letter_Tracing::colourPuff(Colour paint) {
    const auto shade = [paint](float alpha) {
        return Particles::Shade{paint.red / 255.0f, paint.green / 255.0f, paint.blue / 255.0f, alpha};
    };
    puff_.startColour(shade(0.1), shade(0)).endColour(shade(0), shade(0));
}

// One dot for each move, however many the pen covers.
void Letter_Tracing::trace(const Touch& touch) {
    pen_.at(toLocal(touch.point));
    // The first test also guards the lookup: once the last dot is traced, nextDot_ is one past the
    // end and at() would throw.
    if (nextDot_ > layout_.lastDot() || !pen_.box().meets(dots_.at(nextDot_)->box())) return;

    // Moved on before playHint is called below, so that the hint starts at the dot now due.
    const int dot = nextDot_++;
    reveal(*dots_.at(dot));
    if (dot == layout_.lastDot()) return complete();
    if (!endsStroke(dot)) return;
    ++strokesEnded_;
    praiseAnswer();
    playHint();
}

void Letter_Tracing::reveal(Node& dot) {
    dots_.front()->opacity(255);
    dot.opacity(255).show();
    // Drops the hiding still pending from the dot before, which would otherwise cut this puff
    // short.
    puff_.stopActions();
    puff_.at(dot.position()).show().run(delay(0.3), disappear());
}

void Letter_Tracing::complete() {
    // Scaled away rather than hidden, because playHint calls show() and would bring a hidden hand
    // back.
    hand_.scale(0);
    hud_.completeNow();
}

bool Letter_Tracing::endsStroke(int dot) const {
    // Starts at 1, since the leading mark opens the first stroke and ends none. With marks 1, 8
    // and 20, dot 7 ends a stroke because the next one begins at 8.
    for (int index = 1; index <= lastTestedMark; ++index) {
        if (strokeMark(index) == dot + 1) return true;
    }
    return false;
}

int Letter_Tracing::strokeMark(int index) const {
    // Past the list the answer is 0, which can never equal dot + 1 in endsStroke and gives
    // playHint an end of -1.
    return index < std::ssize(layout_.strokeMarks()) ? layout_.strokeMarks()[index] : 0;
}

// The hand walks what is left of the stroke. Where no end lies ahead, it walks on to the last dot.
void Letter_Tracing::playHint() {
    hintDot_ = nextDot_ <= layout_.lastDot() ? nextDot_ : 1;
    hintEnd_ = strokeMark(strokesEnded_ + 1) - 1;
    hand_.at(dots_.at(hintDot_)->position()).show();

    Repeats steps;
    // With marks 1, 8 and 20, no stroke ended and dot 3 due, the end is 7 and the count 5, for
    // dots 3 to 7. Without an end ahead the count stays at its default, and moveHint cancels
    // itself after the last dot.
    if (hintEnd_ >= hintDot_) steps.count = hintEnd_ - hintDot_ + 1;
    every(0.05, &Letter_Tracing::moveHint, steps);
}

void Letter_Tracing::moveHint() {
    if (hintDot_ > layout_.lastDot()) {
        hand_.hide();
        return cancel(&Letter_Tracing::moveHint);
    }
    hand_.at(dots_.at(hintDot_)->position());
    if (++hintDot_ == hintEnd_) hand_.hide();
}

}  // namespace zuvo
