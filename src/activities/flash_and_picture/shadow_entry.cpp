#include "activities/flash_and_picture/shadow_entry.h"

#include <fmt/core.h>

#include "activities/common/written_word.h"

namespace zuvo {
namespace {

constexpr std::size_t mostItems = 80;

Vec2 readPoint(const ActivityData& data) {
    return {data[0].real(), data[1].real()};
}

ShadowEntry::Picture readPicture(const ActivityData& data) {
    data[1].require(data[1].real() != 0, "leaves nothing to touch");
    return {data[0].text(), data[1].real()};
}

}  // namespace

ShadowEntry readShadowEntry(const ActivityData& data) {
    const ActivityData slots = data["GameConfig"];
    const ActivityData pictures = data["ImageData"];
    const std::size_t count = slots["PanelObj"].size();
    slots["PanelObj"].require(count >= 1 && count <= mostItems, "has no items, or too many");

    ShadowEntry entry;
    for (std::size_t number = 1; number <= count; ++number) {
        const std::string name = fmt::format("iteam{}", number);
        entry.panelSlots.push_back(readPoint(slots["PanelObj"][name]));
        entry.shadowSlots.push_back(readPoint(slots["ShedowObj"][name]));
        const ShadowEntry::Picture shadow = readPicture(pictures["ShedowImgName"][name]);
        entry.items.push_back({readPicture(pictures["MainImgName"][name]), shadow, writtenWord(shadow.file)});
    }
    return entry;
}

}  // namespace zuvo
