/*
 * Plays the house's question: answered() stands in for a win, so after it no option is tapped and
 * the handle comes next.
 */
#include "activities/themed_road_house/house_select_ans.h"

#include "support/players/house_door.h"
#include "support/players/themed_question.h"

namespace zuvo {
namespace {

void answer(Harness& app, Answer answer) {
    const auto& house = app.screen<house_select_ans>();
    if (throughTheDoor(app, house.frame(), house.game().answered())) tapAnOption(app, house.game(), answer);
}

const bool joined = addPlayer("house_select_ans", {answer});

}  // namespace
}  // namespace zuvo
