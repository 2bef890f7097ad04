#include "activities/common/item.h"

#include "engine/base/random.h"
#include "engine/render/sprite.h"

namespace zuvo {

Node& addItem(Node& parent, ItemKind kind, const Item& item, const ItemLook& look) {
    if (kind == ItemKind::picture) return parent.add<Sprite>(item.name).at(look.pictureAt).scale(item.size);
    Label& word = parent.add<Label>(item.name, "cars.ttf", item.size).at(look.wordAt);
    if (look.styleWord) look.styleWord(word);
    return word;
}

Node& growIn(Node& node, Seconds wait) {
    const float grown = node.scale();
    return node.scale(0).run(delay(wait), scaleTo(1.0, grown));
}

Node& addTarget(Node& parent, ItemKind kind, const Item& item, const ItemLook& look) {
    return growIn(addItem(parent, kind, item, look));
}

Colour anyColour() {
    return {randomInt(0, 255), randomInt(0, 255), randomInt(0, 255)};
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
    return sequence(repeat(2, rotateTo(0.1, -degrees), rotateTo(0.1, degrees)), rotateTo(0.1, 0));
}

Action throb(float swollen, float settled, Seconds beat) {
    return repeat(2, scaleTo(beat, swollen).eased(ease::backOut), scaleTo(beat, settled).eased(ease::sineIn));
}

Action spinAway(float swollen, float settled, Seconds spin) {
    return sequence(throb(swollen, settled), rotateBy(spin, 360), scaleTo(0.2, 0), disappear());
}

Action bobbing(Seconds rest, float swollen, float settled) {
    const Seconds swell = randomReal(0.5, 0.8);
    const Seconds shrink = randomReal(0.5, 0.8);
    return forever(delay(rest), scaleTo(swell, swollen), scaleTo(shrink, settled));
}

Action bobbing(float swollen, float settled) {
    return bobbing(randomReal(1, 2), swollen, settled);
}

}  // namespace zuvo
