#include "activities/character_worksheets/cloud_entry.h"

#include <algorithm>

namespace zuvo {

CloudEntry readCloudEntry(const ActivityData& data, const KeyPrefixVariant& variant) {
    CloudEntry entry;
    entry.kind = data["whichtype_image"].integerWithin(0, 1) == 0 ? ItemKind::picture : ItemKind::word;
    for (std::size_t cloud = 0; cloud < CloudEntry::clouds; ++cloud) {
        const std::string name = data["image_name"][cloud].text();
        entry.items.at(cloud) = {name, readItemSize(data["scale"][cloud], entry.kind, name),
                                 data["tag"][cloud].integer()};
    }
    data["tag"].require(std::ranges::count(entry.items, CloudEntry::rightTag, &Item::tag) >= CloudEntry::goal,
                        "marks too few clouds as right");

    const ActivityData targetName = data["Final_ans"];
    const ActivityData targetSize = data["Final_scale"];
    entry.target = {targetName.text(), targetSize.real()};
    // Any other type than 0 and 1 shows both, and so its picture only where it names one. Both forms share
    // the one size, at which one of them may show nothing; a target shown in one form must show.
    const int whichtype = data["whichtype"].integer();
    entry.targetAsPicture = whichtype == 0 || (whichtype != 1 && entry.target.namesAPicture());
    entry.targetAsWord = whichtype != 0;
    if (!variant.phonics && entry.targetAsPicture != entry.targetAsWord) {
        const ItemKind shown = entry.targetAsPicture ? ItemKind::picture : ItemKind::word;
        entry.target = readTargetItem(targetName, targetSize, shown, true);
    }

    entry.rightSound = data["sound"].text();
    if (variant.phonics) entry.hintSound = data["hint_sound"].text();
    return entry;
}

}  // namespace zuvo
