#include "activities/themed_road_house/themed_cards.h"

#include <cstdint>

#include "engine/base/random.h"

namespace zuvo {
namespace {

// A colour of its own for each card's word, deep enough to read on the white card.
std::uint8_t deepened(int channel) {
    return static_cast<std::uint8_t>(channel * 3 / 5);
}

// Its magenta edge is drawn sharp: a soft glow blurs a number's figures on a card this small.
std::unique_ptr<Label> labelOf(const CardEntry& entry) {
    auto label = std::make_unique<Label>(entry.text.value_or(""), "GROBOLD.ttf", 60);
    const int red = randomInt(0, 255);
    const int green = randomInt(0, 255);
    const int blue = randomInt(0, 255);
    label->colour({deepened(red), deepened(green), deepened(blue)}).outline(colours::magenta, 3);
    return label;
}

}  // namespace

MemoryCardGame::Look themedCardLook(float firstX) {
    return {.grid = {.columns = 4, .first = {firstX, 576}, .step = {117, -117}},
            .back = "Flash_Card_Butons.png",
            .backZ = 1,
            .plate = "Flash_Card_Face.png",
            .faceScale = [](const CardEntry& entry, const Sprite&) { return entry.size; },
            .label = labelOf};
}

}  // namespace zuvo
