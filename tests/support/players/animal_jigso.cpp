#include "activities/flash_and_picture/animal_jigso.h"

#include <algorithm>

#include "support/harness/player.h"

namespace zuvo {
namespace {

void tapAnimal(Harness& app, Answer answer) {
    for (const animal_jigso::Hidden& hidden : app.screen<animal_jigso>().hidden()) {
        const Node* animal = hidden.node;
        if (!animal->visible() || hidden.right != (answer == Answer::right)) continue;
        const Vec2 point = animal->frameBox().centre();
        if (isReachable(app, point)) return app.tap(point);
        const float push = std::clamp(frame::centre.x - point.x, -400.0f, 400.0f);
        return app.drag(frame::centre, frame::centre + Vec2{push, 0});
    }
}

const bool joined = addPlayer("animal_jigso", {tapAnimal, Scoring::alwaysFive});

}  // namespace
}  // namespace zuvo
