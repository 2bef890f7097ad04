// The entry that balloons, footballs and boats read from their data lists, and the draw of the next item.
#pragma once

#include "activities/common/activity_data.h"
#include "activities/common/item.h"
#include "activities/common/key_prefix.h"

namespace zuvo {

enum class ItemDraw {
    favoursFirstFive,  // `ItemPickRule`: the draws 1, 4, 7... give way to one of the first five items
    favoursFirst,      // every odd draw gives way to the first item
};

struct ItemEntry {
    ItemDraw draw = ItemDraw::favoursFirstFive;
    int whichType = 0;  // 0: pictures; 1: words; what others mean is each game's affair
    int maxImage = 0;   // the highest index of a first draw
    std::vector<Item> items;
    Item target;
    std::string rightSound;
    std::string hintSound;  // of a phonics key

    ItemKind kind() const { return whichType == 1 ? ItemKind::word : ItemKind::picture; }
};

// Refuses an entry in which the draw could never give a right item.
ItemEntry readItemEntry(const ActivityData& entry, const KeyPrefixVariant& variant,
                        ItemDraw draw = ItemDraw::favoursFirstFive);

// Any item up to `maxImage`, by the entry's kind of draw.
const Item& ItemPickRule(const ItemEntry& entry);

}  // namespace zuvo
