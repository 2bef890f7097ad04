#include "activities/blanks/odd_one_out_chain.h"
#include "activities/blanks/odd_one_out_tv.h"
#include "support/harness/player.h"

namespace zuvo {
namespace {

// Taps the odd picture, or another one, once the pictures have stopped swinging.
template <class Screen>
void tapPicture(Harness& app, Answer answer) {
    const OddOneOutGame& game = app.screen<Screen>().game();
    if (game.found() || game.demonstrating()) return;
    for (const OddOneOutGame::Card& card : game.cards()) {
        if (card.busy || card.odd != (answer == Answer::right) || card.picture->runsAction()) continue;
        const Vec2 point = card.picture->frameBox().centre();
        if (card.board && card.board->runsAction() && card.board->position().y > 600)
            continue;  // dropping in
        return app.tap(point);
    }
}

const bool chain = addPlayer("odd_one_out_chain", {tapPicture<odd_one_out_chain>});
const bool tv = addPlayer("odd_one_out_tv", {tapPicture<odd_one_out_tv>});

}  // namespace
}  // namespace zuvo
