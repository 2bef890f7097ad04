#include "activities/themed_road_house/house_select_ans.h"

#include "support/players/themed_question.h"

namespace zuvo {
namespace {

// The door first, then an answer on the board, and once it is answered the handle.
void openAndAnswer(Harness& app, Answer answer) {
    const auto& house = app.screen<house_select_ans>();
    const HouseFrame& frame = house.frame();
    if (!frame.doorTapped()) return app.tap(frame.door());
    if (!house.game().answered()) {
        if (frame.board().scale() == 1) tapAnOption(app, house.game(), answer);
    } else if (frame.closeUp().scale() == 1 && !frame.handleTurned()) {
        app.tap(frame.handle()->box().centre());
    }
}

const bool joined = addPlayer("house_select_ans", {openAndAnswer});

}  // namespace
}  // namespace zuvo
