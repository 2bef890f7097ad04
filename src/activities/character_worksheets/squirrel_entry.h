// The entry that both squirrel worksheets read from their data lists.
#pragma once

#include "activities/common/activity_data.h"
#include "activities/common/item.h"
#include "activities/common/key_prefix.h"

namespace zuvo {

struct SquirrelEntry {
    static constexpr int wrongTag = 254;

    ItemKind kind = ItemKind::picture;
    std::vector<Item> items;  // in the order in which they are thrown
    Item target;
    int goal = 0;  // how many right items end the worksheet
    std::string rightSound;
    std::string hintSound;  // of a phonics key

    // On the ground, every picture has the size of the first.
    float landedScale() const { return kind == ItemKind::picture ? items.front().size : 1; }
};

// Refuses an entry with more items than there are spots for them, or with too few right ones.
SquirrelEntry readSquirrelEntry(const ActivityData& entry, const KeyPrefixVariant& variant, int spots);

}  // namespace zuvo
