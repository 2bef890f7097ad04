// Pairs in the chocolate pot: the child opens the pot, watches the hand draw the first line, and joins each
// card to its partner; every pair fills the bar, and the last pours the chocolates.
#pragma once

#include <optional>

#include "activities/common/pair_match_game.h"
#include "activities/themed_pot_truck/pot_frame.h"
#include "app/activity_key.h"
#include "app/hud/star_count.h"
#include "engine/scene/scene.h"

namespace zuvo {

class Tijori_Matching_Pair : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    Tijori_Matching_Pair(Worksheet worksheet, const PairRecord& record);

    const PairMatchGame& game() const { return *game_; }
    const PotFrame& frame() const { return frame_; }

private:
    void capTapped();
    void missed();

    Worksheet worksheet_;
    StarCount& hud_;
    PotFrame& frame_;
    PairMatchGame* game_ = nullptr;
};

}  // namespace zuvo
