#include "activities/flash_and_picture/animal_jigso.h"

#include <algorithm>

#include "support/harness/player.h"

namespace zuvo {
namespace {

void tapAnimal(Harness& app, Answer answer) {
    for (const Node* animal : app.node("sky.png").parent()->children()) {
        const bool isRight = animal->tag() == animal_jigso::rightTag;
        if (animal->tag() < 0 || !animal->visible() || isRight != (answer == Answer::right)) continue;
        const Vec2 point = animal->frameBox().centre();
        if (isReachable(app, point)) return app.tap(point);
        const float push = std::clamp(frame::centre.x - point.x, -400.0f, 400.0f);
        return app.drag(frame::centre, frame::centre + Vec2{push, 0});
    }
}

const bool joined = addPlayer("animal_jigso", {tapAnimal, Scoring::alwaysFive});

}  // namespace
}  // namespace zuvo
