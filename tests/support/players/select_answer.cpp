#include "activities/flash_and_picture/select_answer.h"

#include "support/harness/player.h"

namespace zuvo {
namespace {

void dragWord(Harness& app, Answer answer) {
    for (const Label* word : app.nodes<Label>()) {
        if (word->parent() != &app.screen() || word->opacity() != 255 || word->runsAction()) continue;
        for (const Node* panel : app.shown("ans_select_penal.png")) {
            const bool fits = panel->tag() == word->tag();
            if (panel->tag() < 0 || panel->runsAction() || fits != (answer == Answer::right)) continue;
            return app.drag(word->position(), panel->position());
        }
    }
}

const bool joined = addPlayer("select_answer", {dragWord});

}  // namespace
}  // namespace zuvo
