#include "activities/sorting/cloud_sorting_view.h"
#include "activities/sorting/train_view.h"
#include "support/harness/player.h"

namespace zuvo {
namespace {

// Drags a waiting thing into its compartment, or into another one, or, with a single compartment, into the
// sky, once the train stands.
template <class Screen>
void sortThing(Harness& app, Answer answer) {
    const CompartmentGame& game = app.screen<Screen>().game();
    if (!game.trainStands()) return;
    const int compartments = static_cast<int>(game.record().compartments.size());
    for (const CompartmentThing& thing : game.things()) {
        const Vec2 from = thing.holder.frameBox().centre();
        if (thing.placed || thing.holder.runsAction() || !isReachable(app, from)) continue;
        const int home = thing.entry.compartment;
        if (answer == Answer::right) return app.drag(from, game.compartmentCentre(home));
        return app.drag(
            from, compartments > 1 ? game.compartmentCentre((home + 1) % compartments) : Vec2{512, 700});
    }
}

const bool joined = addPlayer("Train_View", {sortThing<Train_View>}) &&
                    addPlayer("Cloud_Sorting_View", {sortThing<Cloud_Sorting_View>});

}  // namespace
}  // namespace zuvo
