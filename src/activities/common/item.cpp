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

Node& addTarget(Node& parent, ItemKind kind, const Item& item, const ItemLook& look) {
    Node& target = addItem(parent, kind, item, look);
    const float grown = target.scale();
    return target.scale(0).run(scaleTo(1.0, grown));
}

Colour anyColour() {
    return {random_int(0, 255), random_int(0, 255), random_int(0, 255)};
}

Colour anyOutlineColour() {
    const Colour colour = anyColour();
    return colour.withAlpha(random_int(0, 255));
}

Action wobble(float degrees) {
    return sequence(repeat(2, rotateTo(0.1, -degrees), rotateTo(0.1, degrees)), rotateTo(0.1, 0));
}

Action throb(float swollen, float settled) {
    return repeat(2, scaleTo(0.2, swollen).eased(ease::backOut), scaleTo(0.2, settled).eased(ease::sineIn));
}

Action spinAway(float swollen, float settled, Seconds spin) {
    return sequence(throb(swollen, settled), rotateBy(spin, 360), scaleTo(0.2, 0), disappear());
}

Action bobbing() {
    const Seconds rest = random_real(1, 2);
    const Seconds swell = random_real(0.5, 0.8);
    const Seconds shrink = random_real(0.5, 0.8);
    return forever(delay(rest), scaleTo(swell, 1.1), scaleTo(shrink, 1));
}

}  // namespace zuvo
