// A screen of the missing-number game: one level on the stage of the class `Screen` that derives from it.
// `Screen` gives the game's values as `static const MissingNumberStage stage` and draws the rest in
// `static void addStage(Layer&, StarCount&, const MissingNumberRun&, const MissingNumberLevel&)`.
#pragma once

#include "activities/numbers/missing_number_game.h"
#include "app/hud/star_count.h"

namespace zuvo {

template <class Screen>
class MissingNumberScreen : public Layer {
public:
    // The dispatcher opens a worksheet at its first level; each later level is a scene of its own, in which
    // the worksheet goes on.
    static ScenePtr createScene(const ActivityKey& key, int level, Worksheet worksheet = {}) {
        return openMissingNumber<Screen>(Screen::stage, freshRun(key, level), std::move(worksheet));
    }

    MissingNumberScreen(Worksheet worksheet, MissingNumberRun run, const MissingNumberLevel& level,
                        bool moreLevels)
        : run_(std::move(run)),
          worksheet_(std::move(worksheet)),
          hud_(add<StarCount>(*this, worksheet_, Screen::stage.instruction).z(100).hideCharacter()),
          game_(*this, hud_, Screen::stage, run_, level, moreLevels, [this] { return nextLevel(); }) {
        Screen::addStage(*this, hud_, run_, level);
    }

    const MissingNumberGame& game() const { return game_; }

private:
    ScenePtr nextLevel() const {
        return openMissingNumber<Screen>(Screen::stage, run_, worksheet_.continued());
    }

    MissingNumberRun run_;
    Worksheet worksheet_;
    StarCount& hud_;
    MissingNumberGame game_;
};

}  // namespace zuvo
