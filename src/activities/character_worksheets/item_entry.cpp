#include "activities/character_worksheets/item_entry.h"

#include <algorithm>

#include "engine/base/random.h"

namespace zuvo {
namespace {

bool isRedrawn(int index, ItemDraw draw) {
    return index % (draw == ItemDraw::favoursFirst ? 2 : 3) == 1;
}

int lastFavourite(ItemDraw draw) {
    return draw == ItemDraw::favoursFirst ? 0 : 4;
}

bool canBePicked(int index, const ItemEntry& entry) {
    return (index <= entry.maxImage && !isRedrawn(index, entry.draw)) ||
           (index <= lastFavourite(entry.draw) && entry.maxImage >= 1);
}

// The scale of an item's picture, or its word's font size, where the child must see it to choose: one that
// shows nothing, or a picture that cannot be loaded or would not fit the frame, leaves nothing to choose by.
// Entries of other types are each game's affair.
float shownSize(const ActivityData& size, const ActivityData& name, int whichType) {
    if (whichType == 0) return readItemSize(size, ItemKind::picture, name.touchablePicture());
    if (whichType == 1) return readItemSize(size, ItemKind::word, name.text());
    return size.real();
}

}  // namespace

ItemEntry readItemEntry(const ActivityData& data, const KeyPrefixVariant& variant, ItemDraw draw) {
    ItemEntry entry{.draw = draw, .whichType = data["which_type"].integer()};
    const ActivityData names = data["image_name"];
    const ActivityData scales = data["scale"];
    const ActivityData tags = data["tag"];

    const int count = static_cast<int>(std::min({names.size(), scales.size(), tags.size()}));
    entry.maxImage = data["max_image"].integerWithin(0, count);
    data["max_image"].require(entry.maxImage < count || isRedrawn(count, draw), "lies beyond the items");

    // Items told apart by colour or size alone show neither picture nor word; a phonics target is heard.
    const bool itemsShown = !variant.byColour && !variant.bySize;
    const bool targetShown = !variant.phonics && !variant.bySize;

    bool anyRight = false;
    for (int index = 0; index < count; ++index) {
        const bool shown = itemsShown && canBePicked(index, entry);
        const float size =
            shown ? shownSize(scales[index], names[index], entry.whichType) : scales[index].real();
        entry.items.push_back({names[index].text(), size, tags[index].integer()});
        anyRight |= entry.items.back().right() && canBePicked(index, entry);
    }
    tags.require(anyRight, "marks no item that can be drawn as right");

    const ActivityData target = data["Final_ans"];
    entry.target = {target[0].text(),
                    targetShown ? shownSize(target[1], target[0], entry.whichType) : target[1].real()};
    entry.rightSound = data["Sound"].text();
    if (variant.phonics) entry.hintSound = data["hint_sound"].text();
    return entry;
}

const Item& ItemPickRule(const ItemEntry& entry) {
    const int index = randomInt(0, entry.maxImage);
    if (!isRedrawn(index, entry.draw)) return entry.items.at(index);
    const int last = static_cast<int>(entry.items.size()) - 1;
    return entry.items.at(randomInt(0, std::min(lastFavourite(entry.draw), last)));
}

}  // namespace zuvo
