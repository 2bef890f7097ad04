/*
 * Registers a player that drags one jigsaw piece a move, right or wrong as asked, once the board
 * stands.
 */
#include "activities/themed_pot_truck/Car_Reparing_Jigshow.h"

#include "support/players/themed_jigsaw.h"

namespace zuvo {
namespace {

void solve(Harness& app, Answer answer) {
    const auto& truck = app.screen<Car_Reparing_Jigshow>();
    if (truck.frame().boardStands()) dragAPiece(app, truck.game(), answer);
}

const bool joined = addPlayer("Car_Reparing_Jigshow", {solve});

}  // namespace
}  // namespace zuvo
