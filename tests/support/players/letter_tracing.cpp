#include "support/players/letter_tracing.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/director.h"
#include "support/harness/player.h"

namespace zuvo {
namespace {

constexpr float longestStep = 60;  // to a dot that lies further off, the finger is lifted

// Traces on from the first unpainted dot for as long as the dots follow each other closely.
void traceOn(Harness& app, Answer answer) {
    const auto dots = tracingDots(app);
    auto dot = std::ranges::find_if(dots, [](const Node* each) { return !each->visible(); });
    if (dot == dots.end() || answer == Answer::wrong) return;

    // A button pressed earlier may change the scene in mid-trace, and take the dots with it.
    const Scene* const tracing = director::runningScene();
    Vec2 finger = (*dot)->position() + Vec2{0, 4};
    input::fingerDown(finger);
    for (; dot != dots.end() && ((*dot)->position() - finger).length() < longestStep; ++dot) {
        const Vec2 next = (*dot)->position();
        app.slide(finger, next, 10);
        finger = next;
        if (director::runningScene() != tracing) break;
    }
    app.lift(finger);
}

const bool joined = addPlayer("Letter_Tracing", {traceOn, Scoring::alwaysFive});

}  // namespace

std::vector<Node*> tracingDots(const Harness& app) {
    auto dots = app.screen().children();
    std::erase_if(dots, [](const Node* node) { return node->name() != "TracingDot.png" || node->z() != 2; });
    return dots;
}

}  // namespace zuvo
