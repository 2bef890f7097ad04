#include "support/players/shape_tracing.h"

#include "engine/input/input.h"
#include "support/harness/player.h"

namespace zuvo {
namespace {

using Progress = TracingDescription::Progress;

// Begins a trace and spoils it: a lift before the end, or a corridor's walls crossed.
void spoil(Harness& app, int path) {
    const Vec2 start = app.screen<ShapeTracing>().checkpoints().at(path).front()->position();
    input::fingerDown(start);
    if (app.screen<ShapeTracing>().progress() == Progress::corridor)
        app.slide(start, start + Vec2{80, 80}, 10);
    app.lift(start + Vec2{80, 80});
}

Player tracer(float stride) {
    return {[stride](Harness& app, Answer answer) {
        const int path = openPath(app);
        if (path < 0) return;
        if (answer == Answer::wrong) return spoil(app, path);
        tracePath(app, path, stride);
    }};
}

// The lines in a corridor are traced as a desktop mouse would, in slow steps of one unit.
const bool joined = addPlayer("Tracing_Shape_1", tracer(1)) && addPlayer("Tracing_Shape_2", tracer(1)) &&
                    addPlayer("Tracing_Shape_3", tracer(10)) && addPlayer("Tracing_Shape_4", tracer(10)) &&
                    addPlayer("Tracing_Shape_6", tracer(10)) && addPlayer("Tracing_Shape_11", tracer(10)) &&
                    addPlayer("Tracing_Shape_5", tracer(10)) && addPlayer("Tracing_Shape_12", tracer(10)) &&
                    addPlayer("Tracing_Shape_13", tracer(10)) && addPlayer("Tracing_Shape_14", tracer(10)) &&
                    addPlayer("Tracing_Shape_7", tracer(10)) && addPlayer("Tracing_Shape_8", tracer(10)) &&
                    addPlayer("Tracing_Shape_9", tracer(10)) && addPlayer("Tracing_Shape_10", tracer(10)) &&
                    addPlayer("Tracing_Shape_15", tracer(10)) && addPlayer("Tracing_Shape_16", tracer(10));

}  // namespace

int openPath(const Harness& app) {
    const auto* tracing = dynamic_cast<const ShapeTracing*>(&app.screen());
    if (!tracing) return -1;
    for (int path = 0; path < std::ssize(tracing->checkpoints()); ++path) {
        if (tracing->open(path)) return path;
    }
    return -1;
}

// A button pressed earlier may change the scene in mid-trace, even for a new one of the same class: the
// checkpoints are looked up afresh on every step.
void tracePath(Harness& app, int path, float stride) {
    const auto checkpointAt = [&app, path](std::size_t index) -> const Sprite* {
        const auto* tracing = dynamic_cast<const ShapeTracing*>(&app.screen());
        if (!tracing || !tracing->open(path)) return nullptr;
        const auto& checkpoints = tracing->checkpoints().at(path);
        return index < checkpoints.size() ? checkpoints[index] : nullptr;
    };
    const Sprite* start = checkpointAt(0);
    if (!start) return;
    Vec2 finger = start->position();
    input::fingerDown(finger);
    for (std::size_t index = 0; const Sprite* checkpoint = checkpointAt(index); ++index) {
        const Vec2 next = checkpoint->position();
        app.slide(finger, next, stride);
        finger = next;
    }
    app.lift(finger);
}

}  // namespace zuvo
