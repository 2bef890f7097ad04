/*
 * Turns one entry of the flash card data into a FlashCardPage. Scenery and objects are numbered
 * members, read in order by readNumbered with a reader for each kind, and the page's data colour
 * is then taken from the labels among the objects.
 */
#include "activities/flash_and_picture/flash_card_page.h"

namespace zuvo {
namespace {

Vec2 positionOf(const ActivityData& data) {
    return {data["PosX"].integer(), data["PosY"].integer()};
}

// The members "Objects1", "Objects2" and so on, as many as the dictionary has.
auto readNumbered(const ActivityData& dictionary, const std::string& stem, auto read) {
    // The element type is whatever the given reader returns. The number of members sets how far
    // the count goes, so three members must be numbered 1, 2 and 3; an empty dictionary gives an
    // empty list.
    std::vector<decltype(read(dictionary))> all;
    const std::size_t count = dictionary.memberNames().size();
    for (std::size_t number = 1; number <= count; ++number) {
        all.push_back(read(dictionary[stem + std::to_string(number)]));
    }
    return all;
}

FlashCardPage::BackgroundItem readBackgroundItem(const ActivityData& data) {
    // Only the presence of this member is checked; its value is not used.
    data.require(data.has("ScaleAction"), "lacks ScaleAction");
    return {.picture = data["Name"].text(),
            .position = positionOf(data),
            .anchor = {data["AnchorX"].real(), data["AnchorY"].real()},
            .scale = data["Scale"].real()};
}

FlashCardPage::Object readObject(const ActivityData& data) {
    data.require(data.has("ActionType"), "lacks ActionType");
    FlashCardPage::Object object{.isLabel = data["isLable"].flag(),
                                 .name = data["Name"].text(),
                                 .position = positionOf(data),
                                 .scale = data["Scale"].real(),
                                 .zOrder = data["Zorder"].integer(),
                                 .isTouchable = data["isTouchable"].flag(),
                                 .sound = data["Sound"].text()};
    // Size and colour are read for labels alone, so a picture's data need not have them and its
    // object keeps the defaults.
    if (object.isLabel) {
        object.fontSize = data["FontSize"].integer();
        object.colour = {data["RED"].integer(), data["GREEN"].integer(), data["BLUE"].integer()};
    }
    return object;
}

}  // namespace

FlashCardPage readFlashCardPage(const ActivityKey& key) {
    const ActivityData data = ActivityData("flash_card.plist")[key];
    FlashCardPage page;
    page.isAction = data["isAction"].flag();
    page.background = readNumbered(data["OtherImages"], "BG_Item", readBackgroundItem);
    page.objects = readNumbered(data["ObjectsInfo"], "Objects", readObject);
    page.characterPosition = positionOf(data["Character"]);
    page.characterScale = data["Character"]["SCALE"].real();
    // Needs the objects already read. Later labels overwrite earlier ones, and a page without
    // labels keeps black.
    for (const FlashCardPage::Object& object : page.objects) {
        if (object.isLabel) page.dataColour = object.colour;
    }
    return page;
}

}  // namespace zuvo
