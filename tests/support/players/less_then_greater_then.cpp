#include "activities/numbers/less_then_greater_then.h"

#include "support/harness/player.h"

namespace zuvo {
namespace {

using Compare = Less_then_Greater_then;

// Counts a group for the first empty box, or reads the sign that the counts ask for; a wrong answer is
// dropped between the boxes.
void answer(Harness& app, Answer answer) {
    const Compare& screen = app.screen<Compare>();
    const auto drop = [&](const Compare::Tile& tile, const Compare::Box& box) {
        const Vec2 target = answer == Answer::right ? box.picture->frameBox().centre() : Vec2{380, 420};
        app.drag(tile.picture->frameBox().centre(), target - Vec2{0, 30});
    };
    const auto ready = [](const Compare::Tile& tile) { return !tile.spent && !tile.picture->runsAction(); };
    if (screen.choosingSign()) {
        for (const auto& tile : screen.signs()) {
            if (ready(tile) && tile.value == Compare::rightSignValue) return drop(tile, screen.signBox());
        }
        return;
    }
    const Compare::Box& box = screen.leftBox().filled ? screen.rightBox() : screen.leftBox();
    for (const auto& tile : screen.numbers()) {
        if (ready(tile) && tile.value == box.wants) return drop(tile, box);
    }
}

const bool joined = addPlayer("Less_then_Greater_then", {answer});

}  // namespace
}  // namespace zuvo
