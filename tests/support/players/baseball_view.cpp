/*
 * Leaves the swing to swingAt, which taps only while a hittable ball fits the answer.
 */
#include "activities/action/baseball_view.h"

#include "support/players/bat_and_ball.h"

namespace zuvo {
namespace {

void swing(Harness& app, Answer answer) {
    swingAt(app, app.screen<Baseball_View>().game(), answer);
}

const bool joined = addPlayer("Baseball_View", {swing});

}  // namespace
}  // namespace zuvo
