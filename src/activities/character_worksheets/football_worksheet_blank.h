// Football for a list of keys: each key is a scene of its own, and one goal leads on to the next. Key
// prefixes mean nothing here.
#pragma once

#include "activities/character_worksheets/football_game.h"
#include "app/hud/star_count.h"
#include "engine/particles/particles.h"
#include "engine/scene/scene.h"

namespace zuvo {

class football_worksheet_blank : public Layer {
public:
    static ScenePtr createScene(const ActivityKeyList& keys, std::size_t index, Worksheet worksheet = {});
    football_worksheet_blank(Worksheet worksheet, ActivityKeyList keys, std::size_t index,
                             const ItemEntry& entry);

private:
    FootballForm form();
    void nextKeyOrCheer();

    const ActivityKeyList keys_;
    const std::size_t index_;
    Worksheet worksheet_;
    StarCount& hud_;
    FootballGame& game_;
    Particles& fallingStars_;
};

}  // namespace zuvo
