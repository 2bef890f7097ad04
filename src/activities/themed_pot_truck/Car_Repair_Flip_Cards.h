// Memory cards in the truck's workshop: a found pair vanishes, and every second pair from the fourth mends
// the hanging wheel a little more; after the last pair the truck is mended and drives away.
#pragma once

#include <optional>

#include "activities/common/memory_card_game.h"
#include "activities/themed_pot_truck/truck_frame.h"
#include "app/activity_key.h"
#include "app/hud/star_count.h"
#include "engine/scene/scene.h"

namespace zuvo {

// The font size of the cards' words, which the key decides.
float truckCardWords(std::string_view key);

class Car_Repair_Flip_Cards : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    Car_Repair_Flip_Cards(Worksheet worksheet, MemoryCardRecord record, float wordSize);

    const MemoryCardGame& game() const { return *game_; }
    const TruckFrame& frame() const { return frame_; }
    int pairsFound() const { return pairsFound_; }

private:
    MemoryCardGame::Reactions reactions();
    void found();
    void vanish(MemoryCard& first, MemoryCard& second);

    Worksheet worksheet_;
    StarCount& hud_;
    TruckFrame& frame_;
    std::optional<MemoryCardGame> game_;
    int pairsFound_ = 0;
};

}  // namespace zuvo
