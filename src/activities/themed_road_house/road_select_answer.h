// The question on the road: the board spins in beside the road, and the right answer lays the whole road,
// which the companion then walks.
#pragma once

#include <optional>

#include "activities/common/themed_question_game.h"
#include "activities/themed_road_house/road_frame.h"
#include "app/activity_key.h"
#include "app/hud/star_count.h"
#include "engine/particles/particles.h"
#include "engine/scene/scene.h"

namespace zuvo {

class road_select_answer : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    road_select_answer(Worksheet worksheet, const ThemedQuestion& question);

    const ThemedQuestionGame& game() const { return *game_; }

private:
    // This class's gate is its own listener: the HUD stays live throughout.

    void answered();
    void missed();
    void wrongSound();

    Worksheet worksheet_;
    StarCount& hud_;
    RoadFrame& frame_;
    Particles& fallingStars_;
    std::optional<ThemedQuestionGame> game_;
};

}  // namespace zuvo
