// Pairs in the truck's workshop: the truck breaks down, the board spins in, and once every card is joined to
// its partner the truck is mended and drives away.
#pragma once

#include <optional>

#include "activities/common/pair_match_game.h"
#include "activities/themed_pot_truck/truck_frame.h"
#include "app/activity_key.h"
#include "app/hud/star_count.h"
#include "engine/scene/scene.h"

namespace zuvo {

class Car_Reparing_MatchPair : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    Car_Reparing_MatchPair(Worksheet worksheet, const PairRecord& record);

    const PairMatchGame& game() const { return *game_; }
    const TruckFrame& frame() const { return frame_; }

private:
    void missed();

    Worksheet worksheet_;
    StarCount& hud_;
    TruckFrame& frame_;
    PairMatchGame* game_ = nullptr;
};

}  // namespace zuvo
