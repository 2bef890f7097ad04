// The entry that the cloud worksheet reads from "cloude_data.plist".
#pragma once

#include <array>

#include "activities/common/activity_data.h"
#include "activities/common/item.h"
#include "activities/common/key_prefix.h"

namespace zuvo {

struct CloudEntry {
    static constexpr std::size_t clouds = 12;
    static constexpr int goal = 5;
    static constexpr int rightTag = 1;

    std::array<Item, clouds> items;
    ItemKind kind = ItemKind::picture;  // of the items; the target has its own
    Item target;
    bool targetAsPicture = false;
    bool targetAsWord = false;
    std::string rightSound;
    std::string hintSound;  // of a phonics key
};

// A cloud rains only once, so this refuses an entry with fewer right clouds than the goal.
CloudEntry readCloudEntry(const ActivityData& data, const KeyPrefixVariant& variant);

}  // namespace zuvo
