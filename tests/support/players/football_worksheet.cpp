/*
 * Offers tapPassing the unused footballs of the wanted kind; one player serves both worksheets,
 * since both are registered with kickBall.
 */
#include "activities/character_worksheets/football.h"

#include "support/players/tapping.h"

namespace zuvo {
namespace {

void kickBall(Harness& app, Answer answer) {
    tapPassing<Football>(
        app, [&](const Football& it) { return !it.used() && it.right() == (answer == Answer::right); });
}

const bool joined =
    addPlayer("football_worksheet", {kickBall}) && addPlayer("football_worksheet_blank", {kickBall});

}  // namespace
}  // namespace zuvo
