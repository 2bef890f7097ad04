/*
 * Turns one record of the shadow-matching data into a ShadowEntry. createView counts the panel
 * slots and, for each number, reads an item and its two places, so one index means the same item
 * in items, panelSlots and shadowSlots.
 */
#include "activities/flash_and_picture/shadow_entry.h"

#include <fmt/core.h>

#include <cmath>

#include "activities/common/written_word.h"

namespace zuvo {
namespace {

constexpr std::size_t mostItems = 80;

Vec2 readPoint(const ActivityData& data) {
    return {data[0].real(), data[1].real()};
}

// A word has no pictures of its own, but their scales size its touch and drop areas.
ShadowEntry::Picture readPicture(const ActivityData& data, bool isWord) {
    std::string file = isWord ? "Apple.png" : data[0].touchablePicture();
    const float scale = data[1].real();
    // Mirrored too, it must be large enough to see and touch.
    data[1].require(std::abs(scale) >= smallestVisibleScale(file), "draws it too small to touch");
    // The sign is kept: a mirrored -0.5 is tested as 0.5 but returned as -0.5.
    return {std::move(file), scale};
}

ShadowEntry::Item readItem(const ActivityData& object, const ActivityData& shadow) {
    // The shadow's text alone decides. If it is a word, the object gives up its own picture too.
    const std::optional<std::string> word = writtenWord(shadow[0].text());
    return {readPicture(object, word.has_value()), readPicture(shadow, word.has_value()), word};
}

}  // namespace

ShadowEntry createView(const ActivityData& data) {
    const ActivityData slots = data["GameConfig"];
    const ActivityData pictures = data["ImageData"];
    const std::size_t count = slots["PanelObj"].size();
    slots["PanelObj"].require(count >= 1 && count <= mostItems, "has no items, or too many");

    ShadowEntry entry;
    for (std::size_t number = 1; number <= count; ++number) {
        // The spelling is that of the data's keys. Three items need iteam1 to iteam3, without a
        // gap, in each of the four tables read below.
        const std::string name = fmt::format("iteam{}", number);
        entry.panelSlots.push_back(readPoint(slots["PanelObj"][name]));
        entry.shadowSlots.push_back(readPoint(slots["ShedowObj"][name]));
        entry.items.push_back(readItem(pictures["MainImgName"][name], pictures["ShedowImgName"][name]));
    }
    return entry;
}

}  // namespace zuvo
