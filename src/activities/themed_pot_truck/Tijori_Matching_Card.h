// Memory cards in the chocolate pot: the child opens the pot and turns two cards at a time. A pair meets,
// jumps into the bar and fills it a step; the last pours the chocolates.
#pragma once

#include <optional>

#include "activities/common/memory_card_game.h"
#include "activities/themed_pot_truck/pot_frame.h"
#include "app/activity_key.h"
#include "app/hud/star_count.h"
#include "engine/scene/scene.h"

namespace zuvo {

class Tijori_Matching_Card : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    Tijori_Matching_Card(Worksheet worksheet, MemoryCardRecord record);

    const MemoryCardGame& game() const { return *game_; }
    const PotFrame& frame() const { return frame_; }

    static constexpr Vec2 barButton{949, 130};  // where a found pair jumps

private:
    MemoryCardGame::Reactions reactions();
    void capTapped();
    void meet(MemoryCard& first, MemoryCard& second);
    void jumpAway(MemoryCard& first, MemoryCard& second);

    Worksheet worksheet_;
    StarCount& hud_;
    PotFrame& frame_;
    std::optional<MemoryCardGame> game_;
};

}  // namespace zuvo
