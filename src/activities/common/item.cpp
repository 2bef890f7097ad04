/*
 * Turns an activity's data into an item and the item into a scene node, and supplies the colours
 * and motions that go with it. A target passes from readTargetItem to addTarget, which builds its
 * node through addItem and hands it to growIn. The motions are returned as actions for the caller
 * to run.
 */
#include "activities/common/item.h"

#include <array>

#include "engine/base/random.h"
#include "engine/render/sprite.h"

namespace zuvo {

float readItemSize(const ActivityData& size, ItemKind kind, const std::string& name) {
    return kind == ItemKind::picture ? touchableScale(size, name) : size.visibleSize();
}

Item readTargetItem(const ActivityData& name, const ActivityData& size, ItemKind kind, bool shown) {
    // A target that is not shown has its size read as a plain number, without the checks of
    // readItemSize.
    return {name.text(), shown ? readItemSize(size, kind, name.text()) : size.real()};
}

Node& addItem(Node& parent, ItemKind kind, const Item& item, const ItemLook& look) {
    if (kind == ItemKind::picture) return parent.add<Sprite>(item.name).at(look.pictureAt).scale(item.size);
    Label& word = parent.add<Label>(item.name, "cars.ttf", item.size).at(look.wordAt);
    // The styling is optional, and calling an empty std::function would throw.
    if (look.styleWord) look.styleWord(word);
    return word;
}

Node& growIn(Node& node, Seconds wait) {
    // Read before the scale is set to 0, as it is the goal: a node at 0.6 grows back to 0.6. A
    // second call during the growth would take the scale of that moment for the full one.
    const float grown = node.scale();
    return node.scale(0).run(delay(wait), scaleTo(1.0, grown));
}

Node& addTarget(Node& parent, ItemKind kind, const Item& item, const ItemLook& look) {
    return growIn(addItem(parent, kind, item, look));
}

Colour anyColour() {
    return {randomInt(0, 255), randomInt(0, 255), randomInt(0, 255)};
}

namespace {

// Bright colours for a dark board, and deep ones for a light board or bubble: one drawn at random still
// reads.
constexpr std::array<Colour, 8> brightColours{{{255, 221, 0},
                                               {255, 150, 40},
                                               {255, 125, 190},
                                               {110, 205, 255},
                                               {170, 240, 80},
                                               {255, 255, 255},
                                               {255, 190, 120},
                                               {210, 170, 255}}};
constexpr std::array<Colour, 8> deepColours{{{200, 30, 60},
                                             {30, 60, 170},
                                             {110, 40, 170},
                                             {20, 120, 50},
                                             {140, 70, 20},
                                             {0, 115, 125},
                                             {180, 20, 140},
                                             {205, 85, 0}}};

Colour oneColourOf(const std::array<Colour, 8>& palette) {
    // Both ends of the range can be drawn, hence the -1: eight colours give 0 to 7.
    return palette[static_cast<std::size_t>(randomInt(0, static_cast<int>(palette.size()) - 1))];
}

}  // namespace

Colour colourOnDark() {
    return oneColourOf(brightColours);
}

Colour colourOnLight() {
    return oneColourOf(deepColours);
}

Colour anyOutlineColour() {
    const Colour colour = anyColour();
    return colour.withAlpha(randomInt(0, 255));
}

void paintAtRandom(Label& word) {
    word.colour(anyColour());
    word.outline(anyOutlineColour(), 5);
}

Action wobble(float degrees) {
    // The angles are absolute: -15, 15, -15, 15 and then 0 take half a second, and leave the node
    // upright whatever its rotation was before.
    return sequence(repeat(2, rotateTo(0.1, -degrees), rotateTo(0.1, degrees)), rotateTo(0.1, 0));
}

Action throb(float swollen, float settled, Seconds beat) {
    return repeat(2, scaleTo(beat, swollen).eased(ease::backOut), scaleTo(beat, settled).eased(ease::sineIn));
}

Action spinAway(float swollen, float settled, Seconds spin) {
    // With a spin of 0.5 seconds the node is gone after 1.5: four beats of 0.2, the spin, and 0.2
    // to shrink.
    return sequence(throb(swollen, settled), rotateBy(spin, 360), scaleTo(0.2, 0), disappear());
}

Action bobbing(Seconds rest, float swollen, float settled) {
    // Drawn outside the repeated action, so one node keeps its pace while separate calls fall out
    // of step.
    const Seconds swell = randomReal(0.5, 0.8);
    const Seconds shrink = randomReal(0.5, 0.8);
    return forever(delay(rest), scaleTo(swell, swollen), scaleTo(shrink, settled));
}

Action bobbing(float swollen, float settled) {
    return bobbing(randomReal(1, 2), swollen, settled);
}

}  // namespace zuvo
