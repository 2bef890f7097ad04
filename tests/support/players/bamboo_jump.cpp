#include "activities/action/bamboo_jump.h"

#include "support/harness/player.h"

namespace zuvo {
namespace {

// Taps the thing on a bamboo of the row to cross, where no other bamboo of the row takes the tap first.
void jumpOrFall(Harness& app, Answer answer) {
    const auto& crossing = app.screen<Bamboo_Jump>();
    if (crossing.jumper().runsAction()) return;
    for (int index = crossing.rowFirst(); index <= crossing.rowLast(); ++index) {
        const Bamboo& bamboo = crossing.bamboo(index);
        if (bamboo.right != (answer == Answer::right) || bamboo.pole->runsAction()) continue;
        const Vec2 point = bamboo.answer->frameBox().centre();
        bool first = true;
        for (int other = crossing.rowFirst(); other < index; ++other) {
            first = first && !crossing.bamboo(other).answer->covers(point);
        }
        if (first && isReachable(app, point)) return app.tap(point);
    }
}

const bool joined = addPlayer("Bamboo_Jump", {jumpOrFall});

}  // namespace
}  // namespace zuvo
