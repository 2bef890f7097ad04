// The entry that the window worksheet reads from "banny_hole.plist", and the draw of the next pop-up.
#pragma once

#include "activities/common/activity_data.h"
#include "activities/common/item.h"
#include "activities/common/key_prefix.h"

namespace zuvo {

struct WindowEntry {
    static constexpr int rightTag = 254;
    static constexpr int wrongTag = 255;

    ItemKind kind = ItemKind::picture;  // of the items and of the target
    std::vector<Item> items;
    int favourites = 1;  // this many of the first items pop up more often than the rest
    Item target;
    std::string rightSound;
    std::string hintSound;  // of a phonics key

    // Any item, but about one draw in three gives way to a favourite.
    const Item& drawItem() const;
};

WindowEntry readWindowEntry(const ActivityData& data, const KeyPrefixVariant& variant);

}  // namespace zuvo
