// The missing-number game on boards that hang from chains in a classroom.
#pragma once

#include "activities/numbers/missing_number_game.h"
#include "app/hud/star_count.h"

namespace zuvo {

class Board_MissingNumber : public Layer {
public:
    // The dispatcher opens a worksheet at its first level; each later level is a scene of its own.
    static ScenePtr createScene(const ActivityKey& key, int level);
    Board_MissingNumber(const MissingNumberLevel& level, bool moreLevels);

    const MissingNumberGame& game() const { return game_; }

private:
    static ScenePtr levelRedirect();
    void addStage(const MissingNumberLevel& level);

    static inline MissingNumberRun run_;
    StarCount& hud_;
    MissingNumberGame game_;
};

}  // namespace zuvo
