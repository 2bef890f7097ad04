/*
 * Plays three missing-number screens with one template, which works because game() on each gives a
 * MissingNumberGame. A call makes at most one drag, aimed at the first board that is blank.
 */
#include "activities/numbers/board_missing_number.h"
#include "activities/numbers/magic_missing_number.h"
#include "activities/numbers/tv_missing_number.h"
#include "support/harness/player.h"

namespace zuvo {
namespace {

// Carries a number that has risen to the first "?": the one it asks for, or another.
template <class Screen>
void fillBlank(Harness& app, Answer answer) {
    const MissingNumberGame& game = app.screen<Screen>().game();
    if (game.done()) return;
    const auto blank = std::ranges::find_if(game.boards(), [](const auto& board) { return board.blank; });
    if (blank == game.boards().end()) return;
    for (const auto& option : game.options()) {
        const Label& number = *option.number;
        // A number still changing size or running an action is passed over.
        if (number.scale() != 1 || number.runsAction()) continue;
        // If the blank asks for 7, a right answer skips every text but 7, and a wrong one skips
        // only 7.
        if ((number.text() == blank->answer) != (answer == Answer::right)) continue;
        return app.drag(number.frameBox().centre(), blank->number->frameBox().centre() - Vec2{0, 10});
    }
}

const bool joined = addPlayer("Magic_MissingNumber", {fillBlank<Magic_MissingNumber>}) &&
                    addPlayer("TV_MissingNumber", {fillBlank<TV_MissingNumber>}) &&
                    addPlayer("Board_MissingNumber", {fillBlank<Board_MissingNumber>});

}  // namespace
}  // namespace zuvo
