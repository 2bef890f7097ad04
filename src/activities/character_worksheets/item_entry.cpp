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

}  // namespace

ItemEntry readItemEntry(const ActivityData& data, const KeyPrefixVariant& variant, ItemDraw draw) {
    ItemEntry entry{.draw = draw, .whichType = data["which_type"].integer()};
    const ActivityData names = data["image_name"];
    const ActivityData scales = data["scale"];
    const ActivityData tags = data["tag"];

    const int count = static_cast<int>(std::min({names.size(), scales.size(), tags.size()}));
    entry.maxImage = data["max_image"].integerWithin(0, count);
    data["max_image"].require(entry.maxImage < count || isRedrawn(count, draw), "lies beyond the items");

    bool anyRight = false;
    for (int index = 0; index < count; ++index) {
        entry.items.push_back({names[index].text(), scales[index].real(), tags[index].integer()});
        anyRight |= entry.items.back().right() && canBePicked(index, entry);
    }
    tags.require(anyRight, "marks no item that can be drawn as right");

    entry.target = {data["Final_ans"][0].text(), data["Final_ans"][1].real()};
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
