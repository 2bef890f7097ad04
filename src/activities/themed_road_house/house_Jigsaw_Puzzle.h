// The jigsaw behind the locked door: every piece put in fills the bar, makes the key hop and turns the gears;
// with the picture whole, the handle turns and the companion walks into the house.
#pragma once

#include "activities/common/jigsaw_game.h"
#include "activities/themed_road_house/house_frame.h"
#include "app/hud/star_count.h"
#include "engine/particles/particles.h"
#include "engine/scene/scene.h"

namespace zuvo {

class house_Jigsaw_Puzzle : public Layer {
public:
    static ScenePtr createScene(int number, Worksheet worksheet = {});
    house_Jigsaw_Puzzle(Worksheet worksheet, const JigsawRecord& record);

    const JigsawGame& game() const { return game_; }
    const HouseFrame& frame() const { return frame_; }

    void touchForgotten() override { game_.abandon(); }  // the piece goes back, at no cost

private:
    // This class's gate is the global one, which silences the HUD too.

    void placed(Vec2 place);
    void solved();
    void missed();
    void wrongSound();

    Worksheet worksheet_;
    StarCount& hud_;
    HouseFrame& frame_;
    JigsawGame game_;
    Particles& burst_;
};

}  // namespace zuvo
