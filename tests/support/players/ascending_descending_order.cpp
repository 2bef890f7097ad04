#include "activities/numbers/ascending_descending_order.h"

#include "support/harness/player.h"

namespace zuvo {
namespace {

using Steps = Ascending_DescendingOrder;

// Carries the first item that waits on the ground: to its own step, or back where it stands.
void carryToStep(Harness& app, Answer answer) {
    for (const Steps::Item& item : app.screen<Steps>().items()) {
        if (item.onStep || item.picture.runsAction()) continue;
        const Rect picture = item.picture.frameBox();
        const Vec2 lift{0, 40 + picture.size.height / 2};
        const Vec2 over = item.question.frameBox().centre() - lift;
        return app.drag(picture.centre(), answer == Answer::right ? over : item.start);
    }
}

const bool joined = addPlayer("Ascending_DescendingOrder", {carryToStep});

}  // namespace
}  // namespace zuvo
