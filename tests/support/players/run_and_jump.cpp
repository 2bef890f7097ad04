#include "activities/action/run_and_jump.h"

#include "support/harness/player.h"

namespace zuvo {
namespace {

// Where a brick must be when the finger taps, so that the runner is high when it passes overhead.
constexpr float tapFrom = 410;
constexpr float tapTo = 470;

// Watches the bricks come, and taps to jump just before one of the wanted kind passes overhead, when no
// other is near.
void jumpForABrick(Harness& app, Answer answer) {
    const auto& runner = app.screen<Run_And_Jump>();
    for (int frame = 0; frame < 12; ++frame) {
        if (!runner.jumpsAllowed() || runner.jumping()) return;
        bool wanted = false;
        bool unwanted = false;
        for (const RunnerPrize* brick : app.nodes<RunnerPrize>()) {
            if (brick->coin || brick->answered) continue;
            const float x = brick->frameBox().centre().x;
            if (brick->right == (answer == Answer::right)) {
                wanted = wanted || (x >= tapFrom && x <= tapTo);
            } else {
                unwanted = unwanted || (x >= 100 && x <= 700);
            }
        }
        if (wanted && !unwanted) return app.tap({600, 300});
        app.wait(frame::interval);
    }
}

const bool joined = addPlayer("Run_And_Jump", {jumpForABrick});

}  // namespace
}  // namespace zuvo
