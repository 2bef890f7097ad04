#include "activities/blanks/fill_the_blank.h"

#include "support/harness/player.h"

namespace zuvo {
namespace {

// Drags an option onto a blank whose word it is, or onto one whose word it is not; with no such pair left,
// a mere tap on an option is wrong too.
void dropAWord(Harness& app, Answer answer) {
    const auto& screen = app.screen<Fill_The_Blank>();
    for (const Fill_The_Blank::Option& option : screen.options()) {
        if (option.used || option.label.runsAction()) continue;
        for (std::size_t k = 0; k < screen.blanks().size(); ++k) {
            const Vec2 target = screen.marker(k).position();
            if (!frame::box.contains(target)) continue;  // filled a moment ago
            if ((option.word == screen.blanks()[k].word) != (answer == Answer::right)) continue;
            return app.drag(option.label.position(), target);
        }
    }
    if (answer == Answer::wrong) {
        for (const Fill_The_Blank::Option& option : screen.options()) {
            if (!option.used && !option.label.runsAction()) return app.tap(option.label.position());
        }
    }
}

const bool joined = addPlayer("Fill_The_Blank", {dropAWord});

}  // namespace
}  // namespace zuvo
