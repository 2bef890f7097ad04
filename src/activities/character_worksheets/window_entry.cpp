/*
 * Reads the window worksheet's entry and draws its pop-ups. The order of the list carries meaning:
 * right items and favourites are taken from its beginning.
 */
#include "activities/character_worksheets/window_entry.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/random.h"

namespace zuvo {
namespace {

constexpr int mostItems = 49;
constexpr int rightObjects = 4;

}  // namespace

const Item& WindowEntry::drawItem() const {
    const int count = static_cast<int>(items.size());
    // Of 9 items, the draws 3, 6 and 9 lead to a favourite; with 1 or 2 items none does.
    const bool favoured = randomInt(1, count) % 3 == 0;
    return items.at(randomInt(1, favoured ? favourites : count) - 1);
}

WindowEntry readWindowEntry(const ActivityData& data, const KeyPrefixVariant& variant) {
    WindowEntry entry{.kind = data["which_type"].integer() == 0 ? ItemKind::picture : ItemKind::word};
    const int count = data["max_item"].integerWithin(1, mostItems);
    // Never more favourites than items, or drawItem could reach past the end.
    if (variant.object) entry.favourites = std::min(rightObjects, count);

    // Pictures count as right up to the last favourite: four with an object key, otherwise one.
    // Among words only the first is right.
    const int lastRight = entry.kind == ItemKind::picture ? entry.favourites : 1;
    for (int number = 1; number <= count; ++number) {
        std::string name = data["image_name"][fmt::format("image_{}", number)].text();
        const float size = readItemSize(data["scale"][fmt::format("scale_{}", number)], entry.kind, name);
        entry.items.push_back(
            {std::move(name), size, number <= lastRight ? WindowEntry::rightTag : WindowEntry::wrongTag});
    }

    const ActivityData target = data["Final_ans"];
    entry.target = readTargetItem(target["imagename"], target["imagescale"], entry.kind, !variant.phonics);
    entry.rightSound = data["sound"].text();
    if (variant.phonics) entry.hintSound = data["hint_sound"].text();
    return entry;
}

}  // namespace zuvo
