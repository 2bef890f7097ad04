/*
 * Registers a player that turns two cards at each move, and leaves the game alone until its board
 * stands.
 */
#include "activities/themed_pot_truck/Car_Repair_Flip_Cards.h"

#include "support/players/themed_cards.h"

namespace zuvo {
namespace {

void turn(Harness& app, Answer answer) {
    const auto& truck = app.screen<Car_Repair_Flip_Cards>();
    if (truck.frame().boardStands()) turnTwoCards(app, truck.game(), answer);
}

const bool joined = addPlayer("Car_Repair_Flip_Cards", {turn});

}  // namespace
}  // namespace zuvo
