#include "activities/sorting/pattern_complete.h"

#include "support/harness/player.h"

namespace zuvo {
namespace {

// Drags a free plate onto an open blank of its picture, or of another picture while there is one.
void placePlate(Harness& app, Answer answer) {
    const auto& board = app.screen<pattern_complete>();
    if (!board.boardShown()) return;
    for (const AnswerPlate& plate : board.plates()) {
        if (plate.placed) continue;
        const PatternBlank* target = nullptr;
        for (const PatternBlank& blank : board.blanks()) {
            if (blank.filled) continue;
            if ((blank.tag == plate.tag) == (answer == Answer::right)) target = &blank;
            if (!target && blank.tag == plate.tag) target = &blank;  // no wrong blank is left open
        }
        if (target) return app.drag(plate.plate.position(), target->mark.position());
    }
}

const bool joined = addPlayer("pattern_complete", {placePlate});

}  // namespace
}  // namespace zuvo
