/*
 * Plays SwimingPoolView with the shared tapMatchingToy move, so a call taps one toy or none.
 */
#include "activities/action/swiming_pool_view.h"

#include "support/players/tap_all_matches.h"

namespace zuvo {
namespace {

void tapToy(Harness& app, Answer answer) {
    tapMatchingToy(app, app.screen<SwimingPoolView>().game(), answer);
}

const bool joined = addPlayer("SwimingPoolView", {tapToy});

}  // namespace
}  // namespace zuvo
