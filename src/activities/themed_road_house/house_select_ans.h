// The question behind the locked door: the child opens the door, answers the question on the board, and the
// right answer fills the bar and lets the companion into the house.
#pragma once

#include <optional>

#include "activities/common/themed_question_game.h"
#include "activities/themed_road_house/house_frame.h"
#include "app/activity_key.h"
#include "app/hud/star_count.h"
#include "engine/scene/scene.h"

namespace zuvo {

class house_select_ans : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    house_select_ans(Worksheet worksheet, const ThemedQuestion& question);

    const ThemedQuestionGame& game() const { return *game_; }
    const HouseFrame& frame() const { return frame_; }

private:
    // This class's gate is the global one, which silences the HUD too.

    void doorOpened();
    void answered();
    void missed();
    void praiseAlone();
    void wrongSoundAlone();

    Worksheet worksheet_;
    StarCount& hud_;
    HouseFrame& frame_;
    std::optional<ThemedQuestionGame> game_;
};

}  // namespace zuvo
