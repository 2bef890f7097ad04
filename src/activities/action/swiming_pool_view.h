// The pool search: sixteen swim tubes ride a waving pool, each with a toy, and the board names the one to
// find. Every toy that matches it is to be tapped; a find sinks into its tube with a sparkle.
#pragma once

#include "activities/action/tap_all_matches_game.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "engine/render/wave_grid.h"
#include "engine/scene/scene.h"

namespace zuvo {

class SwimingPoolView : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    SwimingPoolView(Worksheet worksheet, const ActivityKey& key, const TapAllMatchesEntry& entry);

    const TapAllMatchesGame& game() const { return game_; }

private:
    static TapAllMatchesForm form();
    WaveGrid& addPool();
    void addToy(MatchToy& toy, int index, int slot);
    void addBoard(MatchBoard& board);
    void showFound(MatchToy& toy, int index);
    void colourPearls(const ActivityKey& key);

    Worksheet worksheet_;
    StarCount& hud_;
    WaveGrid& pool_;
    Sprite& water_;
    Particles& starParticle_;
    TapAllMatchesGame& game_;
};

}  // namespace zuvo
