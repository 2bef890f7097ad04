/*
 * Ends either flash card screen by tapping Done where it is shown; a wrong answer does nothing,
 * and play is free.
 */
#include "support/harness/player.h"

namespace zuvo {
namespace {

void pressDone(Harness& app, Answer answer) {
    if (answer == Answer::wrong) return;
    for (const Node* done : app.shown("Setting_Panal_Done.png")) app.tap(*done);
}

const bool joined = addPlayer("Flash_Card", {pressDone, Scoring::freePlay}) &&
                    addPlayer("flashcard_alphabet", {pressDone, Scoring::freePlay});

}  // namespace
}  // namespace zuvo
