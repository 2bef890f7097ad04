/*
 * Taps the first box at rest whose right flag agrees with the wanted answer.
 */
#include "activities/flash_and_picture/question_answer.h"

#include "support/harness/player.h"

namespace zuvo {
namespace {

void tapOption(Harness& app, Answer answer) {
    // at(0) throws if no such node is found.
    for (const Question_Answer::Box& box : app.nodes<Question_Answer>().at(0)->boxes()) {
        if (!box.moving && box.right == (answer == Answer::right)) return app.tap(*box.node);
    }
}

const bool joined = addPlayer("Question_Answer", {tapOption});

}  // namespace
}  // namespace zuvo
