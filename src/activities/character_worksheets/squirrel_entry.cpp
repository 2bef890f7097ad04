/*
 * Turns one entry of a data list into a SquirrelEntry, checking the fields as it goes and finally
 * whether the worksheet can be won.
 */
#include "activities/character_worksheets/squirrel_entry.h"

#include <algorithm>

namespace zuvo {

SquirrelEntry readSquirrelEntry(const ActivityData& data, const KeyPrefixVariant& variant, int spots) {
    SquirrelEntry entry{
        .kind = data["which_type"].integerWithin(0, 1) == 1 ? ItemKind::word : ItemKind::picture,
        .target = {},
        .goal = variant.object ? 4 : 5,
        .rightSound = data["Sound"].text(),
        .hintSound = variant.phonics ? data["hint_sound"].text() : "",
    };
    const ActivityData target = data["Final_ans"];
    entry.target = readTargetItem(target[0], target[1], entry.kind, !variant.phonics);

    const bool tagged = variant.object && entry.kind == ItemKind::picture;
    // The upper limit gives each item a spot of its own; the lower one keeps items.front() valid
    // for landedScale.
    const int count = data["max_image"].integerWithin(1, spots);
    for (int index = 0; index < count; ++index) {
        std::string name = data["image_name"][index].text();
        const float size = readItemSize(data["scale"][index], entry.kind, name);
        Item item{std::move(name), size, SquirrelEntry::wrongTag};
        if (item.name == entry.target.name) item.tag = Item::rightTag;
        // For pictures of an object key the list's own tag replaces the verdict by name. Otherwise
        // each item that shares the target's name is right, duplicates included.
        if (tagged) item.tag = data["tag"][index].integer();
        entry.items.push_back(std::move(item));
    }

    data.require(std::ranges::count_if(entry.items, &Item::right) >= entry.goal, "has too few right items");
    return entry;
}

}  // namespace zuvo
