/*
 * Plays the pot's jigsaw: every move goes through intoThePot first, and a piece is dragged only
 * when that returns true.
 */
#include "activities/themed_pot_truck/Tijori_Jigsaw_Puzzle.h"

#include "support/players/pot_lid.h"
#include "support/players/themed_jigsaw.h"

namespace zuvo {
namespace {

void solve(Harness& app, Answer answer) {
    const auto& pot = app.screen<Tijori_Jigsaw_Puzzle>();
    if (intoThePot(app, pot.frame())) dragAPiece(app, pot.game(), answer);
}

const bool joined = addPlayer("Tijori_Jigsaw_Puzzle", {solve});

}  // namespace
}  // namespace zuvo
