// The question in the chocolate pot: the child opens the pot, answers the question on the board, and the
// right answer fills the bar and pours the chocolates.
#pragma once

#include <optional>

#include "activities/common/themed_question_game.h"
#include "activities/themed_pot_truck/pot_frame.h"
#include "app/activity_key.h"
#include "app/hud/star_count.h"
#include "engine/scene/scene.h"

namespace zuvo {

// Counting questions show their pictures small, beside the caption.
void countingLayout(ThemedQuestion& question, std::string_view key);

class Tijori_Question_Answer : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    Tijori_Question_Answer(Worksheet worksheet, const ThemedQuestion& question);

    const ThemedQuestionGame& game() const { return *game_; }
    const PotFrame& frame() const { return frame_; }

private:
    void answered();
    void missed();

    Worksheet worksheet_;
    StarCount& hud_;
    PotFrame& frame_;
    std::optional<ThemedQuestionGame> game_;
};

}  // namespace zuvo
