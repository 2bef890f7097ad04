#include "activities/numbers/counting_number_chain.h"

#include "support/harness/player.h"

namespace zuvo {
namespace {

using Chain = counting_number_chain;

constexpr Vec2 lift{0, 40};

// Counts the pictures, and answers one slot at a time: a wrong answer puts one ten too many.
void answerCount(Harness& app, Answer answer) {
    const Chain& chain = app.screen<Chain>();
    if (chain.answered()) return;
    const int count = static_cast<int>(chain.pictures().size());
    const int tens = answer == Answer::right ? count / 10 : (count / 10 + 1) % 10;
    const auto put = [&](int digit, const Chain::Slot& slot) {
        const Label& tile = *chain.digits()[digit];
        if (tile.shown()) app.drag(tile.frameBox().centre(), slot.label->frameBox().centre() - lift);
    };
    if (!chain.tens().filled) return put(tens, chain.tens());
    if (!chain.ones().filled) return put(count % 10, chain.ones());
    app.tap(chain.okButton());
}

const bool joined = addPlayer("counting_number_chain", {answerCount});

}  // namespace
}  // namespace zuvo
