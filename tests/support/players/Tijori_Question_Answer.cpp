/*
 * Plays the pot's question: an option is tapped only when intoThePot returns true, and the wanted
 * answer is passed on unchanged.
 */
#include "activities/themed_pot_truck/Tijori_Question_Answer.h"

#include "support/players/pot_lid.h"
#include "support/players/themed_question.h"

namespace zuvo {
namespace {

void answer(Harness& app, Answer answer) {
    const auto& pot = app.screen<Tijori_Question_Answer>();
    if (intoThePot(app, pot.frame())) tapAnOption(app, pot.game(), answer);
}

const bool joined = addPlayer("Tijori_Question_Answer", {answer});

}  // namespace
}  // namespace zuvo
