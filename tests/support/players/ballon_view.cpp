/*
 * Offers tapPassing the balloons that are still unused and of the wanted kind; the list of passing
 * items, not the balloon, knows which are used.
 */
#include "activities/character_worksheets/ballon_view.h"

#include "support/players/tapping.h"

namespace zuvo {
namespace {

void popBalloon(Harness& app, Answer answer) {
    const PassingItems& balloons = app.screen<ballon_view>().balloons();
    tapPassing<Balloon>(
        app, [&](const Balloon& it) { return !balloons.used(it) && it.right == (answer == Answer::right); });
}

const bool joined = addPlayer("ballon_view", {popBalloon});

}  // namespace
}  // namespace zuvo
