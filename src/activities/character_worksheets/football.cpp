/*
 * Builds a ball that starts crossing the pitch as soon as it is made. `shootAt` and `kickAway`
 * each replace that crossing with a path of their own. Both call `stopActions` first, since the
 * old moves, with the removal at their end, would otherwise run on beside the new ones.
 */
#include "activities/character_worksheets/football.h"

#include <array>

#include "engine/base/random.h"

namespace zuvo {
namespace {

constexpr float distantScale = 0.4;
constexpr Colour purple{128, 0, 128};

// In the order of `KeyColour`.
constexpr std::array<Colour, 10> namedColours{{
    colours::red,
    colours::yellow,
    colours::blue,
    colours::green,
    colours::orange,
    purple,
    colours::black,
    colours::white,
    {255, 20, 147},
    {139, 69, 19},
}};

// The number indexes `namedColours`, except that 6, which is black there, becomes dark green.
Colour wrongColour(KeyColour right) {
    constexpr Colour darkGreen{0, 100, 0};
    const int number = wrongColourNumber(right, right == KeyColour::brown ? 7 : 5);
    return number == 6 ? darkGreen : namedColours.at(number);
}

}  // namespace

Colour footballColour(KeyColour colour) {
    return namedColours.at(static_cast<std::size_t>(colour));
}

Football::Football(const Item& item, const KeyPrefixVariant& variant)
    : Sprite(variant.hindi ? "Foot_boll_temp.png" : "Foot_boll.png"), right_(item.right()) {
    at({-200, 30}).anchor({0.5, 0.2}).z(7).scale(variant.itemScale(item.right()));
    if (variant.colour) tint(right() ? footballColour(*variant.colour) : wrongColour(*variant.colour));
    run(jumpTo(15, {1100, 50}, 80, 5), moveTo(6, {2000, 30}), removeSelf());
}

// `corner` less one indexes `cornerX`: 2 aims at x 544, while 0 or 4 would throw. No removal ends
// these moves, so the ball stays lying in the goal.
void Football::shootAt(int corner) {
    constexpr std::array cornerX{446, 544, 650};
    const Vec2 spot{randomInt(300, 700), 190};
    const Vec2 rest{rng::odd() ? randomInt(620, 710) : randomInt(372, 482), 313};
    stopActions();
    used_ = true;
    opacity(usedOpacity).z(6);
    run(together(moveTo(0.5, spot), scaleTo(0.5, distantScale)), delay(0.1),
        moveTo(0.4, {cornerX.at(corner - 1), 416}), moveTo(0.4, rest), jumpTo(0.4, rest, 10, 2));
}

// With `fromLeft` the ball swings to x 333 and leaves on the right, at x 1100; otherwise it goes
// by 811 to -200.
void Football::kickAway(bool fromLeft) {
    stopActions();
    run(together(moveTo(1.0, {fromLeft ? 333 : 811, 226}), scaleTo(1.0, distantScale)), delay(0.1),
        moveTo(1.0, {fromLeft ? 1100 : -200, randomInt(400, 700)}), removeSelf());
}

}  // namespace zuvo
