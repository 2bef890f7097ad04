/*
 * Taps the first target that is not yet found and can be reached; a wrong answer taps the panel
 * instead, whatever targets remain.
 */
#include "activities/flash_and_picture/hidden_object.h"

#include "support/harness/player.h"

namespace zuvo {
namespace {

void tapTarget(Harness& app, Answer answer) {
    if (answer == Answer::wrong) return app.tap("hidden_object_panel.png");
    for (const SearchTarget* target : app.nodes<SearchTarget>()) {
        if (!target->found() && isReachable(app, target->position())) return app.tap(*target);
    }
}

const bool joined = addPlayer("hidden_object", {tapTarget, Scoring::alwaysFive});

}  // namespace
}  // namespace zuvo
