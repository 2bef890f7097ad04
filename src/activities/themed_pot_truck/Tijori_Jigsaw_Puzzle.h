// The jigsaw in the chocolate pot: the child opens the pot, watches the hand carry a piece to the picture,
// and drops each piece on its place; every piece fills the bar, and the whole picture pours the chocolates.
#pragma once

#include <optional>

#include "activities/common/jigsaw_game.h"
#include "activities/themed_pot_truck/pot_frame.h"
#include "app/activity_key.h"
#include "app/hud/star_count.h"
#include "engine/scene/scene.h"

namespace zuvo {

class Tijori_Jigsaw_Puzzle : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    Tijori_Jigsaw_Puzzle(Worksheet worksheet, const JigsawRecord& record);

    const JigsawGame& game() const { return *game_; }
    const PotFrame& frame() const { return frame_; }

    static constexpr Vec2 pictureAt{581, 348};

private:
    void touchForgotten() override { game_->abandon(); }  // the piece goes back, at no cost
    void capTapped();
    void placed(Vec2 place);
    void missed();

    Worksheet worksheet_;
    StarCount& hud_;
    PotFrame& frame_;
    const JigsawRecord record_;
    std::optional<JigsawGame> game_;
    Particles* placeSparkle_ = nullptr;
};

}  // namespace zuvo
