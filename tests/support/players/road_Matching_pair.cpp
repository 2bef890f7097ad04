/*
 * Plays road_Matching_pair through drawALine, which starts from the left circle of the first pair
 * not yet joined.
 */
#include "activities/themed_road_house/road_Matching_pair.h"

#include "support/players/themed_pairs.h"

namespace zuvo {
namespace {

void join(Harness& app, Answer answer) {
    drawALine(app, app.screen<road_Matching_pair>().game(), answer);
}

const bool joined = addPlayer("road_Matching_pair", {join});

}  // namespace
}  // namespace zuvo
