// Memory cards on the road: every pair found lays more of the road, and the companion walks it at the end.
#pragma once

#include "activities/common/memory_card_game.h"
#include "activities/themed_road_house/road_frame.h"
#include "app/hud/star_count.h"
#include "engine/particles/particles.h"
#include "engine/scene/scene.h"

namespace zuvo {

class road_Matching_Card : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    road_Matching_Card(Worksheet worksheet, MemoryCardRecord record);

    const MemoryCardGame& game() const { return game_; }

private:
    // This class's gate is the global one, which silences the HUD too.

    MemoryCardGame::Reactions reactions();
    void allFound();
    void vanish(MemoryCard& first, MemoryCard& second);

    Worksheet worksheet_;
    StarCount& hud_;
    RoadFrame& frame_;
    MemoryCardGame game_;
    Particles& fallingStars_;
};

}  // namespace zuvo
