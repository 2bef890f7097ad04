#include "activities/character_worksheets/ballon_view.h"

#include "support/harness/player.h"

namespace zuvo {
namespace {

void popBalloon(Harness& app, Answer answer) {
    const auto balloons = app.nodes<Balloon>();
    for (const Balloon* balloon : balloons) {
        const Vec2 point = balloon->frameBox().centre();
        if (balloon->popped || balloon->right != (answer == Answer::right) || !isReachable(app, point)) continue;
        if (liesOnTop(*balloon, balloons, point)) return app.tap(point);
    }
}

const bool joined = addPlayer("ballon_view", {popBalloon});

}  // namespace
}  // namespace zuvo
