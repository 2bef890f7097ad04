/*
 * Plays the house's pairs game: no line is drawn until the door has been tapped and the board
 * stands at full scale.
 */
#include "activities/themed_road_house/house_Matching_pair.h"

#include "support/players/house_door.h"
#include "support/players/themed_pairs.h"

namespace zuvo {
namespace {

void join(Harness& app, Answer answer) {
    const auto& house = app.screen<house_Matching_pair>();
    if (throughTheDoor(app, house.frame(), house.game().won())) drawALine(app, house.game(), answer);
}

const bool joined = addPlayer("house_Matching_pair", {join});

}  // namespace
}  // namespace zuvo
