// Pairs behind the locked door: every pair joined fills the bar, makes the key hop and turns the gears; with
// all of them joined, the handle turns and the companion walks into the house.
#pragma once

#include "activities/common/pair_match_game.h"
#include "activities/themed_road_house/house_frame.h"
#include "app/activity_key.h"
#include "app/hud/star_count.h"
#include "engine/scene/scene.h"

namespace zuvo {

class house_Matching_pair : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    house_Matching_pair(Worksheet worksheet, const PairRecord& record);

    const PairMatchGame& game() const { return game_; }
    const HouseFrame& frame() const { return frame_; }

private:
    // This class's gate is the global one, which silences the HUD too.

    void allJoined();

    Worksheet worksheet_;
    StarCount& hud_;
    HouseFrame& frame_;
    PairMatchGame& game_;
};

}  // namespace zuvo
