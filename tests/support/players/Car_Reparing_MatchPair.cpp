/*
 * Registers a player that draws a line between pairs as the asked answer requires, but only while
 * the board stands.
 */
#include "activities/themed_pot_truck/Car_Reparing_MatchPair.h"

#include "support/players/themed_pairs.h"

namespace zuvo {
namespace {

void join(Harness& app, Answer answer) {
    const auto& truck = app.screen<Car_Reparing_MatchPair>();
    if (truck.frame().boardStands()) drawALine(app, truck.game(), answer);
}

const bool joined = addPlayer("Car_Reparing_MatchPair", {join});

}  // namespace
}  // namespace zuvo
