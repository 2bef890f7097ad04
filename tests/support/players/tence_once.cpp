#include "activities/numbers/tence_once.h"

#include "support/harness/player.h"

namespace zuvo {
namespace {

// Reads the number on the board and stacks one block at a time; a wrong answer offers a single one.
void build(Harness& app, Answer answer) {
    const Tence_Once& screen = app.screen<Tence_Once>();
    if (screen.answered()) return;
    const int target = std::stoi(screen.targetLabel().text());
    const auto& tens = screen.tens();
    const auto& ones = screen.ones();
    const int wantedTens = answer == Answer::right ? target / 10 : 0;
    const int wantedOnes = answer == Answer::right ? target % 10 : 1;
    const int haveTens = static_cast<int>(tens.items.size());
    const int haveOnes = static_cast<int>(ones.items.size());
    if (haveTens < wantedTens) return app.tap(*tens.button);
    if (haveOnes < wantedOnes) return app.tap(*ones.button);
    if (haveTens > wantedTens) return app.tap(*tens.marker);
    if (haveOnes > wantedOnes) return app.tap(*ones.marker);
    if (screen.checkActive()) app.tap(screen.checkButton());
}

const bool joined = addPlayer("Tence_Once", {build});

}  // namespace
}  // namespace zuvo
