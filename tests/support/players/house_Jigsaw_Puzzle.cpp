/*
 * Plays the house's jigsaw: throughTheDoor sees to the door and handle, and lets a piece be
 * dragged only while the puzzle is unsolved.
 */
#include "activities/themed_road_house/house_Jigsaw_Puzzle.h"

#include "support/players/house_door.h"
#include "support/players/themed_jigsaw.h"

namespace zuvo {
namespace {

void solve(Harness& app, Answer answer) {
    const auto& house = app.screen<house_Jigsaw_Puzzle>();
    if (throughTheDoor(app, house.frame(), house.game().solved())) dragAPiece(app, house.game(), answer);
}

const bool joined = addPlayer("house_Jigsaw_Puzzle", {solve});

}  // namespace
}  // namespace zuvo
