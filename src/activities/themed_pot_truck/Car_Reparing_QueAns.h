// Questions in the truck's workshop: the truck breaks down, and each right answer brings the next question
// onto the board; after the last the truck is mended and drives away.
#pragma once

#include <optional>
#include <vector>

#include "activities/common/themed_question_game.h"
#include "activities/themed_pot_truck/truck_frame.h"
#include "app/activity_key.h"
#include "app/hud/star_count.h"
#include "engine/scene/scene.h"

namespace zuvo {

// The whole series, read and checked before the truck sets off: Question1 to QuestionN and nothing else.
std::vector<ThemedQuestion> readQuestionSeries(const ActivityData& entry);

class Car_Reparing_QueAns : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    Car_Reparing_QueAns(Worksheet worksheet, std::vector<ThemedQuestion> series);

    const ThemedQuestionGame& game() const { return *game_; }
    const TruckFrame& frame() const { return frame_; }
    std::size_t question() const { return question_; }  // counted from 0
    std::size_t questions() const { return series_.size(); }

private:
    void createView();
    void answered();
    void missed();

    Worksheet worksheet_;
    StarCount& hud_;
    TruckFrame& frame_;
    std::vector<ThemedQuestion> series_;
    std::size_t question_ = 0;
    Node* view_ = nullptr;
    std::optional<ThemedQuestionGame> game_;
};

}  // namespace zuvo
