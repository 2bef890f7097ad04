/*
 * Plays the pot's pairs game: a line is drawn only once intoThePot returns true, so it must be
 * asked first.
 */
#include "activities/themed_pot_truck/Tijori_Matching_Pair.h"

#include "support/players/pot_lid.h"
#include "support/players/themed_pairs.h"

namespace zuvo {
namespace {

void join(Harness& app, Answer answer) {
    const auto& pot = app.screen<Tijori_Matching_Pair>();
    if (intoThePot(app, pot.frame())) drawALine(app, pot.game(), answer);
}

const bool joined = addPlayer("Tijori_Matching_Pair", {join});

}  // namespace
}  // namespace zuvo
