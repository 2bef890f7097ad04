#include "activities/character_worksheets/squirrel_entry.h"

#include <algorithm>

namespace zuvo {

SquirrelEntry readSquirrelEntry(const ActivityData& data, const KeyPrefixVariant& variant, int spots) {
    SquirrelEntry entry{
        .kind = data["which_type"].integerWithin(0, 1) == 1 ? ItemKind::word : ItemKind::picture,
        .target = {data["Final_ans"][0].text(), data["Final_ans"][1].real()},
        .goal = variant.object ? 4 : 5,
        .rightSound = data["Sound"].text(),
        .hintSound = variant.phonics ? data["hint_sound"].text() : "",
    };

    const bool tagged = variant.object && entry.kind == ItemKind::picture;
    const int count = data["max_image"].integerWithin(1, spots);
    for (int index = 0; index < count; ++index) {
        std::string name = data["image_name"][index].text();
        // A picture lands at its own scale, which the child must be able to see and tap; a word at 1.
        const ActivityData scale = data["scale"][index];
        const float size = entry.kind == ItemKind::picture ? touchableScale(scale, name) : scale.real();
        Item item{std::move(name), size, SquirrelEntry::wrongTag};
        if (item.name == entry.target.name) item.tag = Item::rightTag;
        if (tagged) item.tag = data["tag"][index].integer();
        entry.items.push_back(std::move(item));
    }

    data.require(std::ranges::count_if(entry.items, &Item::right) >= entry.goal, "has too few right items");
    return entry;
}

}  // namespace zuvo
