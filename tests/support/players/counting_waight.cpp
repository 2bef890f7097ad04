#include "activities/numbers/counting_waight.h"

#include "support/harness/player.h"

namespace zuvo {
namespace {

// Counts the apples in the left pan and puts that number on the right one; a wrong answer is any other
// number.
void weigh(Harness& app, Answer answer) {
    const Counting_Waight& balance = app.screen<Counting_Waight>();
    if (balance.solved()) return;
    const int count = static_cast<int>(app.shown("04_Shadow_Matching_Object_1.png").size());
    for (const Label* tile : balance.tiles()) {
        if (!balance.inTray(*tile) || (balance.numberOn(*tile) == count) != (answer == Answer::right))
            continue;
        return app.drag(tile->frameBox().centre(), balance.rightPan().frameBox().centre());
    }
}

const bool joined = addPlayer("Counting_Waight", {weigh});

}  // namespace
}  // namespace zuvo
