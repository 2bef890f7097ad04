#include "activities/creative/wash_view.h"
#include "engine/input/input.h"
#include "engine/scene/director.h"
#include "support/harness/player.h"

namespace zuvo {
namespace {

// Picks up the usable tool and passes it over every mark that it still has to do, then lets go.
void washVehicle(Harness& app, Answer answer) {
    if (answer == Answer::wrong) return;
    auto& wash = app.screen<wash_view>();
    ToolSequence& tools = wash.tools();
    for (int number = 1; number <= tools.toolCount(); ++number) {
        Sprite& tool = tools.tool(number);
        if (!tools.isUsable(number)) continue;
        const bool soaping = number == wash_view::soap;
        const std::vector<Sprite*> marks = number == wash_view::towel ? wash.drops() : wash.bubbles();
        Vec2 finger = tool.frameBox().centre();
        input::fingerDown(finger);
        for (const Sprite* mark : marks) {
            if (&director::runningScene()->screen() != &wash) return;  // it has gone on without us
            if (mark->visible() == soaping) continue;
            const Vec2 next = mark->frameBox().centre() - Vec2{0, 50};
            app.slide(finger, next, 30);
            finger = next;
        }
        app.lift(finger);
        return;
    }
}

const bool joined = addPlayer("wash_view", {washVehicle, Scoring::alwaysFive});

}  // namespace
}  // namespace zuvo
