/*
 * Registers a player that taps an option, right or wrong as asked; until the board stands, a move
 * does nothing.
 */
#include "activities/themed_pot_truck/Car_Reparing_QueAns.h"

#include "support/players/themed_question.h"

namespace zuvo {
namespace {

void answer(Harness& app, Answer answer) {
    const auto& truck = app.screen<Car_Reparing_QueAns>();
    if (truck.frame().boardStands()) tapAnOption(app, truck.game(), answer);
}

const bool joined = addPlayer("Car_Reparing_QueAns", {answer});

}  // namespace
}  // namespace zuvo
