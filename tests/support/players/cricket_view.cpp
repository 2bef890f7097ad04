/*
 * Gets the screen's game and lets swingAt decide whether this moment deserves a tap.
 */
#include "activities/action/cricket_view.h"

#include "support/players/bat_and_ball.h"

namespace zuvo {
namespace {

void swing(Harness& app, Answer answer) {
    swingAt(app, app.screen<Cricket_View>().game(), answer);
}

const bool joined = addPlayer("Cricket_View", {swing});

}  // namespace
}  // namespace zuvo
