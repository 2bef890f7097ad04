// The jigsaw on the road: every piece put in lays a stretch of the road, and the companion walks it at the
// end.
#pragma once

#include "activities/common/jigsaw_game.h"
#include "activities/themed_road_house/road_frame.h"
#include "app/hud/star_count.h"
#include "engine/particles/particles.h"
#include "engine/scene/scene.h"

namespace zuvo {

class road_Jigsaw_Puzzle : public Layer {
public:
    static ScenePtr createScene(int number, Worksheet worksheet = {});
    road_Jigsaw_Puzzle(Worksheet worksheet, const JigsawRecord& record);

    const JigsawGame& game() const { return game_; }

    void touchForgotten() override { game_.abandon(); }  // the piece goes back, at no cost

private:
    // This class's gate is the global one, which silences the HUD too.

    void placed(Vec2 place);
    void solved();
    void missed();
    void wrongSound();

    Worksheet worksheet_;
    StarCount& hud_;
    RoadFrame& frame_;
    JigsawGame game_;
    Particles& burst_;
    Particles& fallingStars_;
};

}  // namespace zuvo
