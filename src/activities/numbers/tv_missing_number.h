// The missing-number game on television sets, watched from behind by a child with a remote control.
#pragma once

#include "activities/numbers/missing_number_game.h"
#include "app/hud/star_count.h"

namespace zuvo {

class TV_MissingNumber : public Layer {
public:
    // The dispatcher opens a worksheet at its first level; each later level is a scene of its own.
    static ScenePtr createScene(const ActivityKey& key, int level);
    TV_MissingNumber(const MissingNumberLevel& level, bool moreLevels);

    const MissingNumberGame& game() const { return game_; }

private:
    static ScenePtr levelRedirect();
    void addStage(const MissingNumberLevel& level);

    static inline MissingNumberRun run_;
    StarCount& hud_;
    MissingNumberGame game_;
};

}  // namespace zuvo
