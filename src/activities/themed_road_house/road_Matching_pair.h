// Pairs on the road: every pair joined lays more of the road, and the companion walks it at the end.
#pragma once

#include "activities/common/pair_match_game.h"
#include "activities/themed_road_house/road_frame.h"
#include "app/activity_key.h"
#include "app/hud/star_count.h"
#include "engine/scene/scene.h"

namespace zuvo {

class road_Matching_pair : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    road_Matching_pair(Worksheet worksheet, const PairRecord& record, bool largeLeftWords);

    const PairMatchGame& game() const { return game_; }

private:
    // This class's gate is the global one, which silences the HUD too.

    void allJoined();

    Worksheet worksheet_;
    StarCount& hud_;
    RoadFrame& frame_;
    PairMatchGame& game_;
    Particles& fallingStars_;
};

}  // namespace zuvo
