// The porthole search: twelve portholes float under water, each with a toy, and the board names the one to
// find. Every toy that matches it is to be tapped; a find closes its porthole, which sinks and drifts away.
#pragma once

#include "activities/action/tap_all_matches_game.h"
#include "engine/particles/particles.h"
#include "engine/scene/scene.h"

namespace zuvo {

class SubMarine_View : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    SubMarine_View(Worksheet worksheet, const TapAllMatchesEntry& entry);

    const TapAllMatchesGame& game() const { return game_; }

private:
    static TapAllMatchesForm form();
    void addScenery();
    void addToy(MatchToy& toy, int index, int slot);
    void addBoard(MatchBoard& board);
    void showFound(MatchToy& toy, int index);
    void idleEffect();

    Worksheet worksheet_;
    StarCount& hud_;
    Particles& starParticle_;
    TapAllMatchesGame& game_;
};

}  // namespace zuvo
