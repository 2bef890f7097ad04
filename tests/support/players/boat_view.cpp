/*
 * Hands tapPassing a test that accepts only boats whose right() agrees with the wanted answer.
 */
#include "activities/character_worksheets/boat_view.h"

#include "support/players/tapping.h"

namespace zuvo {
namespace {

void tapBoat(Harness& app, Answer answer) {
    tapPassing<Boat>(app, [&](const Boat& it) { return it.right() == (answer == Answer::right); });
}

const bool joined = addPlayer("boat_view", {tapBoat});

}  // namespace
}  // namespace zuvo
