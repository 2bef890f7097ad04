// The plain jigsaw: a picture in 2, 4 or 6 pieces, to be put together on a tablet.
#pragma once

#include "activities/common/jigsaw_game.h"
#include "app/hud/star_count.h"
#include "engine/particles/particles.h"
#include "engine/scene/scene.h"

namespace zuvo {

class Jigsaw_Puzzle : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    Jigsaw_Puzzle(Worksheet worksheet, const JigsawRecord& record);

    const JigsawGame& game() const { return game_; }

    void touchForgotten() override { game_.abandon(); }

private:
    Layer& addBoard();
    void celebrate(Vec2 place);

    Worksheet worksheet_;
    StarCount& hud_;
    Layer& board_;
    JigsawGame game_;
    Particles& sparkle_;
};

}  // namespace zuvo
