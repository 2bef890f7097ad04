#include "activities/sorting/sorting_pattern_1.h"

#include "support/harness/player.h"

namespace zuvo {
namespace {

// Drags a thing off the belt onto its own truck, or onto the road, where no truck takes it.
void loadTruck(Harness& app, Answer answer) {
    const auto& screen = app.screen<sorting_pattern_1>();
    if (!screen.listening()) return;
    for (const BeltThing* thing : app.nodes<BeltThing>()) {
        const Vec2 from = thing->position();
        if (!thing->shown() || from.x < 60 || from.x > 960 || !screen.hasRoom(thing->truck)) continue;
        return app.drag(from, answer == Answer::right ? sorting_pattern_1::dropZone(thing->truck).centre()
                                                      : Vec2{560, 230});
    }
}

const bool joined = addPlayer("sorting_pattern_1", {loadTruck});

}  // namespace
}  // namespace zuvo
