/*
 * Plays the pot's card game: two cards are turned only in a move where intoThePot, asked first,
 * returns true.
 */
#include "activities/themed_pot_truck/Tijori_Matching_Card.h"

#include "support/players/pot_lid.h"
#include "support/players/themed_cards.h"

namespace zuvo {
namespace {

void turn(Harness& app, Answer answer) {
    const auto& pot = app.screen<Tijori_Matching_Card>();
    if (intoThePot(app, pot.frame())) turnTwoCards(app, pot.game(), answer);
}

const bool joined = addPlayer("Tijori_Matching_Card", {turn});

}  // namespace
}  // namespace zuvo
