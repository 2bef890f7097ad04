#include "activities/character_worksheets/cloud_entry.h"

#include <algorithm>

namespace zuvo {

CloudEntry readCloudEntry(const ActivityData& data, const KeyPrefixVariant& variant) {
    CloudEntry entry;
    for (std::size_t cloud = 0; cloud < CloudEntry::clouds; ++cloud) {
        entry.items.at(cloud) = {data["image_name"][cloud].text(), data["scale"][cloud].real(),
                                 data["tag"][cloud].integer()};
    }
    data["tag"].require(std::ranges::count(entry.items, CloudEntry::rightTag, &Item::tag) >= CloudEntry::goal,
                        "marks too few clouds as right");
    entry.kind = data["whichtype_image"].integerWithin(0, 1) == 0 ? ItemKind::picture : ItemKind::word;

    entry.target = {data["Final_ans"].text(), data["Final_scale"].real()};
    // Any other type than 0 and 1 shows both, and so its picture only where it names one.
    const int whichtype = data["whichtype"].integer();
    entry.targetAsPicture = whichtype == 0 || (whichtype != 1 && entry.target.namesAPicture());
    entry.targetAsWord = whichtype != 0;

    entry.rightSound = data["sound"].text();
    if (variant.phonics) entry.hintSound = data["hint_sound"].text();
    return entry;
}

}  // namespace zuvo
