#include "activities/creative/sandwich_view.h"
#include "engine/input/input.h"
#include "engine/scene/director.h"
#include "support/harness/player.h"

namespace zuvo {
namespace {

// Takes the next ingredient to the sandwich, or beside it for a wrong answer; spreads the butter to the end.
void makeSandwich(Harness& app, Answer answer) {
    auto& maker = app.screen<sandwich_view>();
    const int step = maker.stepsDone() + 1;
    if (step > sandwich_view::steps) return;
    Sprite& item = maker.taken(step);
    if (!item.visible() || item.parent()->runsAction() || item.runsAction()) return;  // on its way
    const Rect sandwich = maker.layer(step).frameBox();
    if (step != sandwich_view::butter) {
        const Vec2 to = answer == Answer::right ? sandwich.centre() : Vec2{512, 600};
        return app.drag(item.frameBox().centre(), to, 30);
    }
    Vec2 finger = item.parent()->toFrame(item.position());
    input::fingerDown(finger);
    for (int stroke = 0; stroke < 8 && maker.held() == sandwich_view::butter; ++stroke) {
        const Vec2 next{stroke % 2 ? sandwich.left() + 20 : sandwich.right() - 20, sandwich.centre().y};
        app.slide(finger, next, 4);
        finger = next;
        if (&director::runningScene()->screen() != &maker) return;
    }
    app.lift(finger);
}

const bool joined = addPlayer("sandwich_view", {makeSandwich, Scoring::alwaysFive});

}  // namespace
}  // namespace zuvo
