/*
 * Taps an option through tapAnOption while the screen is listening; at other times a call does
 * nothing.
 */
#include "activities/themed_road_house/road_select_answer.h"

#include "support/players/themed_question.h"

namespace zuvo {
namespace {

void answer(Harness& app, Answer answer) {
    const auto& road = app.screen<road_select_answer>();
    if (road.listening()) tapAnOption(app, road.game(), answer);
}

const bool joined = addPlayer("road_select_answer", {answer});

}  // namespace
}  // namespace zuvo
