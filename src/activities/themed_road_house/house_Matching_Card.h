// Memory cards behind the locked door: every pair found fills the bar and turns the gears and the key; the
// last one frees the key, the handle turns, and the companion walks into the house.
#pragma once

#include "activities/common/memory_card_game.h"
#include "activities/themed_road_house/house_frame.h"
#include "app/hud/star_count.h"
#include "engine/scene/scene.h"

namespace zuvo {

class house_Matching_Card : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    house_Matching_Card(Worksheet worksheet, MemoryCardRecord record);

    const MemoryCardGame& game() const { return game_; }
    const HouseFrame& frame() const { return frame_; }
    bool allFound() const { return found_ == game_.record().pairCount(); }

private:
    // This class's gate is the global one, which silences the HUD too.

    MemoryCardGame::Reactions reactions();
    void pairFound();
    void lastPairFound();
    void jumpAway(MemoryCard& first, MemoryCard& second);

    Worksheet worksheet_;
    StarCount& hud_;
    HouseFrame& frame_;
    MemoryCardGame game_;
    int found_ = 0;
};

}  // namespace zuvo
