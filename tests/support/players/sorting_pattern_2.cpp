#include "activities/sorting/sorting_pattern_2.h"

#include "support/harness/player.h"

namespace zuvo {
namespace {

// Gives a thing to the one it belongs to, or to the other.
void giveThing(Harness& app, Answer answer) {
    for (const SortedThing* thing : app.nodes<SortedThing>()) {
        if (thing->sorted || thing->runsAction()) continue;
        const bool toTheBoy = thing->entry.boys == (answer == Answer::right);
        return app.drag(thing->position(),
                        toTheBoy ? sorting_pattern_2::boysTarget : sorting_pattern_2::girlsTarget);
    }
}

const bool joined = addPlayer("sorting_pattern_2", {giveThing});

}  // namespace
}  // namespace zuvo
