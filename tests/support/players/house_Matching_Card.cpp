/*
 * Plays the house's card game: allFound() tells throughTheDoor that the game is won, which stops
 * the card turning and brings on the handle.
 */
#include "activities/themed_road_house/house_Matching_Card.h"

#include "support/players/house_door.h"
#include "support/players/themed_cards.h"

namespace zuvo {
namespace {

void turn(Harness& app, Answer answer) {
    const auto& house = app.screen<house_Matching_Card>();
    if (throughTheDoor(app, house.frame(), house.allFound())) turnTwoCards(app, house.game(), answer);
}

const bool joined = addPlayer("house_Matching_Card", {turn});

}  // namespace
}  // namespace zuvo
