// The odd one out on four television screens, with a child watching from behind, remote in hand. The found
// picture spins away and its screen goes blank.
#pragma once

#include "activities/blanks/odd_one_out_game.h"
#include "app/hud/star_count.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton.h"

namespace zuvo {

class odd_one_out_tv : public Layer {
public:
    static ScenePtr createScene(const ActivityKeyList& keys, std::size_t index, Worksheet worksheet = {});
    odd_one_out_tv(Worksheet worksheet, KeyListWalker keys, const OddOneOutEntry& entry);

    const OddOneOutGame& game() const { return game_; }

private:
    OddOneOutLook look();

    const KeyListWalker keys_;
    Worksheet worksheet_;
    StarCount& hud_;
    Skeleton& watcher_;
    OddOneOutGame& game_;
};

}  // namespace zuvo
