/*
 * Hands the screen's game to tapMatchingToy, which taps at most one reachable toy per call.
 */
#include "activities/action/submarine_view.h"

#include "support/players/tap_all_matches.h"

namespace zuvo {
namespace {

void tapToy(Harness& app, Answer answer) {
    tapMatchingToy(app, app.screen<SubMarine_View>().game(), answer);
}

const bool joined = addPlayer("SubMarine_View", {tapToy});

}  // namespace
}  // namespace zuvo
