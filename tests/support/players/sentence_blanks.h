// The sentence-blank screens: drag word k into the first open gap k, or another word into it.
#pragma once

#include "activities/blanks/sentence_blanks_game.h"
#include "support/harness/player.h"

namespace zuvo {

inline void fillAGap(Harness& app, const SentenceBlanksGame& game, Answer answer) {
    if (const SentenceBlanksGame::Answer* held = game.held()) {  // its lift was lost: a touch carries it on
        for (const SentenceBlanksGame::Gap& gap : game.gaps()) {
            if (!gap.filled && gap.number == held->number)
                return app.drag(held->word.position(), gap.marker.position() - Vec2{0, 30});
        }
        return app.drag(held->word.position(), held->home);
    }
    if (game.sentence().scale() != 1) return;
    for (const SentenceBlanksGame::Gap& gap : game.gaps()) {
        if (gap.filled) continue;
        for (const SentenceBlanksGame::Answer& word : game.answers()) {
            if (word.closed || (word.number == gap.number) != (answer == Answer::right)) continue;
            // The word rides a little above the finger.
            return app.drag(word.word.position(), gap.marker.position() - Vec2{0, 30});
        }
    }
}

template <class Screen>
void fillAGapOf(Harness& app, Answer answer) {
    fillAGap(app, app.screen<Screen>().game(), answer);
}

}  // namespace zuvo
