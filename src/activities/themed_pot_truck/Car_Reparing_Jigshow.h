// The jigsaw in the truck's workshop: each piece glides home when it is let go near its place, and back
// otherwise; the whole picture mends the truck, which drives away.
#pragma once

#include <optional>

#include "activities/common/jigsaw_game.h"
#include "activities/themed_pot_truck/truck_frame.h"
#include "app/activity_key.h"
#include "app/hud/star_count.h"
#include "engine/scene/scene.h"

namespace zuvo {

class Car_Reparing_Jigshow : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    Car_Reparing_Jigshow(Worksheet worksheet, const JigsawRecord& record);

    const JigsawGame& game() const { return *game_; }
    const TruckFrame& frame() const { return frame_; }

private:
    void touchForgotten() override { game_->abandon(); }  // the piece goes back, at no cost
    void placed(Vec2 droppedAt);
    void missed();

    Worksheet worksheet_;
    StarCount& hud_;
    TruckFrame& frame_;
    std::optional<JigsawGame> game_;
    Particles* burst_ = nullptr;
};

}  // namespace zuvo
