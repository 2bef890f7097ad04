// The answer of the themed question games: a tap on an option of the kind wanted that is at rest.
#pragma once

#include "activities/common/themed_question_game.h"
#include "support/harness/player.h"

namespace zuvo {

inline void tapAnOption(Harness& app, const ThemedQuestionGame& game, Answer answer) {
    if (game.answered()) return;
    for (const auto& option : game.options()) {
        if (option.right == (answer == Answer::right) && !option.picture->runsAction()) {
            return app.tap(option.picture->box().centre());
        }
    }
}

}  // namespace zuvo
