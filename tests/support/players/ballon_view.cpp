#include "activities/character_worksheets/ballon_view.h"

#include "support/players/tapping.h"

namespace zuvo {
namespace {

void popBalloon(Harness& app, Answer answer) {
    tapPassing<Balloon>(
        app, [&](const Balloon& it) { return !it.popped && it.right == (answer == Answer::right); });
}

const bool joined = addPlayer("ballon_view", {popBalloon});

}  // namespace
}  // namespace zuvo
