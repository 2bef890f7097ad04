#include "activities/sorting/ocean_boat_view.h"

#include "support/harness/player.h"

namespace zuvo {
namespace {

// Catches a thing in the water, where the finger meets no other, and lets it go over the fish.
void catchThing(Harness& app, Answer answer) {
    const auto& boat = app.screen<Ocean_Boat_View>();
    const std::vector<ThrownThing*> all = app.nodes<ThrownThing>();
    for (const ThrownThing* thing : all) {
        const Vec2 point = thing->frameBox().centre();
        const bool alone =
            std::ranges::count_if(all, [&](const ThrownThing* it) { return it->covers(point); }) == 1;
        const bool inWater = point.y > 60 && point.y < 475;
        if (boat.isRight(*thing) == (answer == Answer::right) && alone && inWater &&
            isReachable(app, point)) {
            return app.drag(point, {point.x, 150});
        }
    }
}

const bool joined = addPlayer("Ocean_Boat_View", {catchThing});

}  // namespace
}  // namespace zuvo
