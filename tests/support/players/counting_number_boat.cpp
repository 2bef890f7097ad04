#include "activities/numbers/counting_number_boat.h"

#include "support/harness/player.h"

namespace zuvo {
namespace {

using Boat = counting_number_boat;

// Counts the passengers and drops that number on the boat's board; a wrong answer is any other number.
void count(Harness& app, Answer answer) {
    const Boat& boat = app.screen<Boat>();
    if (boat.solved()) return;
    const int passengers = static_cast<int>(boat.passengers().size());
    const Vec2 board = boat.panel().box().centre();  // where it stands in the docked boat
    for (const auto& tile : boat.tiles()) {
        if (!tile.number->visible() || tile.number->runsAction()) continue;
        if ((tile.value == passengers) != (answer == Answer::right)) continue;
        return app.drag(tile.number->frameBox().centre(), board - Vec2{0, 40});
    }
}

const bool joined = addPlayer("counting_number_boat", {count});

}  // namespace
}  // namespace zuvo
