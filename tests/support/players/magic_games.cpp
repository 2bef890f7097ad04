#include "activities/blanks/magic_fill_blanks.h"
#include "activities/blanks/magic_odd_one_out.h"
#include "support/harness/player.h"

namespace zuvo {
namespace {

// Opens the show with a tap on the hat, then taps the odd picture of the turn, or another one.
void tapOdd(Harness& app, Answer answer) {
    const Magic_OddOneOut& show = app.screen<Magic_OddOneOut>();
    if (show.stage().closed()) return app.tap(show.stage().hat().frameBox().centre());
    for (const auto& item : show.items()) {
        if (item.odd != (answer == Answer::right) || item.picture->runsAction() || !item.picture->shown())
            continue;
        return app.tap(item.picture->frameBox().centre());
    }
}

// Opens the show, then carries a letter into the blank of a word that it completes, or drops one on the
// empty stage.
void fillWord(Harness& app, Answer answer) {
    const Magic_FillBlanks& show = app.screen<Magic_FillBlanks>();
    if (show.stage().closed()) return app.tap(show.stage().hat().frameBox().centre());
    for (const auto& button : show.buttons()) {
        if (button.placed || button.button->runsAction() || !button.letter->shown()) continue;
        const Vec2 from = button.letter->frameBox().centre();
        if (answer == Answer::wrong) return app.drag(from, {512, 620});
        for (const auto& word : show.words()) {
            for (const auto& each : word.answers) {
                if (each.takes && each.label->text() == button.letter->text())
                    return app.drag(from, word.blank->frameBox().centre());
            }
        }
    }
}

const bool odd = addPlayer("Magic_OddOneOut", {tapOdd});
const bool words = addPlayer("Magic_FillBlanks", {fillWord});

}  // namespace
}  // namespace zuvo
