#include "activities/numbers/magic_long_short.h"

#include "support/harness/player.h"

namespace zuvo {
namespace {

using LongShort = Magic_Long_Short;

// Opens the show with a tap on the hat, then carries each word to the plaque of its own group, or a wrong one
// to the plaque of the other.
void label(Harness& app, Answer answer) {
    const LongShort& screen = app.screen<LongShort>();
    if (screen.stage().closed()) return app.tap(screen.stage().hat().frameBox().centre());
    const auto& words = screen.words();
    for (std::size_t i = 0; i < words.size(); ++i) {
        const Label& word = *words[i].label;
        if (word.scale() != 1 || word.runsAction() || word.position().y < 0) continue;
        const Label& target = *words[answer == Answer::right ? i : 1 - i].answer;
        return app.drag(word.frameBox().centre(), target.frameBox().centre());
    }
}

const bool joined = addPlayer("Magic_Long_Short", {label});

}  // namespace
}  // namespace zuvo
