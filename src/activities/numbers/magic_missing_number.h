// The missing-number game on a magic stage: the curtains open on a row of boards, and the numbers rise from
// the footlights.
#pragma once

#include "activities/numbers/missing_number_game.h"
#include "app/hud/star_count.h"

namespace zuvo {

class Magic_MissingNumber : public Layer {
public:
    // The dispatcher opens a worksheet at its first level; each later level is a scene of its own.
    static ScenePtr createScene(const ActivityKey& key, int level);
    Magic_MissingNumber(const MissingNumberLevel& level, bool moreLevels);

    const MissingNumberGame& game() const { return game_; }

private:
    static ScenePtr levelRedirect();
    void addStage(const MissingNumberLevel& level);
    void Start_Vocal();

    static inline MissingNumberRun run_;
    StarCount& hud_;
    MissingNumberGame game_;
};

}  // namespace zuvo
