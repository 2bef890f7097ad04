#include "activities/numbers/seashow_balance.h"

#include "support/harness/player.h"

namespace zuvo {
namespace {

// Counts the apples and lays that number on the empty crate; a wrong answer is any other number.
void balance(Harness& app, Answer answer) {
    const Seashow_Balance& seesaw = app.screen<Seashow_Balance>();
    if (seesaw.solved()) return;
    const int count = static_cast<int>(seesaw.things().size());
    const Vec2 plate = seesaw.numberPlate().frameBox().centre();
    for (const auto& tile : seesaw.tiles()) {
        if (seesaw.onBoard(tile) || tile.number->runsAction()) continue;
        if ((tile.value == count) != (answer == Answer::right)) continue;
        return app.drag(tile.number->frameBox().centre(), plate);
    }
}

const bool joined = addPlayer("Seashow_Balance", {balance});

}  // namespace
}  // namespace zuvo
