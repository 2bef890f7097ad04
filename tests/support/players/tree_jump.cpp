#include "activities/action/tree_jump.h"

#include "support/harness/player.h"

namespace zuvo {
namespace {

// Taps a thing of the row to climb, at a point that no other thing of that row covers.
void climbOrMiss(Harness& app, Answer answer) {
    const auto& tree = app.screen<Tree_Jump>();
    if (tree.climber().runsAction()) return;
    const int row = tree.activeRow();
    for (int slot = 0; slot < TreeEntry::slots; ++slot) {
        const TreeObject& object = tree.object(row, slot);
        if (object.right != (answer == Answer::right) || object.node->runsAction()) continue;
        const Vec2 point = object.node->frameBox().centre();
        int covering = 0;
        for (int other = 0; other < TreeEntry::slots; ++other)
            covering += tree.object(row, other).node->covers(point);
        if (covering == 1 && isReachable(app, point)) return app.tap(point);
    }
}

const bool joined = addPlayer("Tree_Jump", {climbOrMiss});

}  // namespace
}  // namespace zuvo
