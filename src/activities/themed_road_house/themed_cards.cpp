#include "activities/themed_road_house/themed_cards.h"

#include "engine/base/random.h"

namespace zuvo {
namespace {

std::unique_ptr<Label> labelOf(const CardEntry& entry) {
    auto label = std::make_unique<Label>(entry.text.value_or(""), "GROBOLD.ttf", 60);
    label->colour({randomInt(0, 255), randomInt(0, 255), randomInt(0, 255)}).glow(colours::magenta);
    return label;
}

}  // namespace

MemoryCardGame::Look themedCardLook(float firstX) {
    return {.grid = {.columns = 4, .first = {firstX, 576}, .step = {117, -117}},
            .back = "Flash_Card_Butons.png",
            .backZ = 1,
            .plate = std::nullopt,
            .faceScale = [](const CardEntry& entry, const Sprite&) { return entry.size; },
            .label = labelOf};
}

}  // namespace zuvo
