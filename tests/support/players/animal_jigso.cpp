#include "activities/flash_and_picture/animal_jigso.h"

#include <algorithm>
#include <cmath>

#include "support/harness/player.h"

namespace zuvo {
namespace {

// How far the landscape must move for the whole animal to show, as far as its ends allow: a child slides a
// half-hidden animal into view before tapping it. One wider than the frame is tapped where it is.
float pushIntoView(const Node& animal) {
    const Rect box = animal.frameBox();
    const float landscapeX = box.centre().x - animal.position().x;
    const float margin = 8;
    if (box.size.width > frame::width - 2 * margin) return 0;
    if (box.left() < 0) return std::min(margin - box.left(), -landscapeX);
    if (box.right() > frame::width)
        return std::max(frame::width - margin - box.right(), -frame::width - landscapeX);
    return 0;
}

void tapAnimal(Harness& app, Answer answer) {
    for (const animal_jigso::Hidden& hidden : app.screen<animal_jigso>().hidden()) {
        const Node* animal = hidden.node;
        if (!animal->visible() || hidden.right != (answer == Answer::right)) continue;
        const Vec2 point = animal->frameBox().centre();
        const float push = isReachable(app, point) ? pushIntoView(*animal) : frame::centre.x - point.x;
        if (std::abs(push) < 1) return app.tap(point);
        return app.drag(frame::centre, frame::centre + Vec2{std::clamp(push, -400.0f, 400.0f), 0});
    }
}

const bool joined = addPlayer("animal_jigso", {tapAnimal, Scoring::alwaysFive});

}  // namespace
}  // namespace zuvo
