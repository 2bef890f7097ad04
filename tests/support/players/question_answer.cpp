#include "activities/flash_and_picture/question_answer.h"

#include "support/harness/player.h"

namespace zuvo {
namespace {

void tapOption(Harness& app, Answer answer) {
    for (const Node* box : app.screen().children()) {
        const bool isOption = dynamic_cast<const Sprite*>(box) && !box->children().empty();
        const bool isRight = box->tag() == Question_Answer::rightTag;
        if (isOption && !box->runsAction() && isRight == (answer == Answer::right)) return app.tap(*box);
    }
}

const bool joined = addPlayer("Question_Answer", {tapOption});

}  // namespace
}  // namespace zuvo
