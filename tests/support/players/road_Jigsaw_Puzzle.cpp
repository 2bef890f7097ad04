/*
 * Plays road_Jigsaw_Puzzle by handing its game to dragAPiece, which drags at most one loose piece
 * per call.
 */
#include "activities/themed_road_house/road_Jigsaw_Puzzle.h"

#include "support/players/themed_jigsaw.h"

namespace zuvo {
namespace {

void solve(Harness& app, Answer answer) {
    dragAPiece(app, app.screen<road_Jigsaw_Puzzle>().game(), answer);
}

const bool joined = addPlayer("road_Jigsaw_Puzzle", {solve});

}  // namespace
}  // namespace zuvo
