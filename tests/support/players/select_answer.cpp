/*
 * Drags a word that is neither placed nor in motion to a resting name panel: its own for a right
 * answer, another for a wrong one.
 */
#include "activities/flash_and_picture/select_answer.h"

#include "support/harness/player.h"

namespace zuvo {
namespace {

void dragWord(Harness& app, Answer answer) {
    const select_answer& screen = app.screen<select_answer>();
    for (std::size_t side = 0; side < screen.labels().size(); ++side) {
        const Node& word = *screen.labels()[side];
        if (screen.placed(side) || word.runsAction()) continue;
        for (const Node* panel : screen.namePanels()) {
            // Labels and panels share an index: the word at side 1 fits namePanels()[1].
            const bool fits = panel == screen.namePanels()[side];
            if (panel->runsAction() || fits != (answer == Answer::right)) continue;
            return app.drag(word.position(), panel->position());
        }
    }
}

const bool joined = addPlayer("select_answer", {dragWord});

}  // namespace
}  // namespace zuvo
