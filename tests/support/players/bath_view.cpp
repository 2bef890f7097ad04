#include "activities/creative/bath_view.h"
#include "engine/input/input.h"
#include "engine/scene/director.h"
#include "support/harness/player.h"

namespace zuvo {
namespace {

// What the usable tool still has to do: foam or bubbles to bring out, to rinse, or drops to dry.
std::vector<const Sprite*> toDo(bath_view& bath, int tool) {
    // With 2 turns done the rinse still goes for the foam; from 3 on it goes for the soap bubbles.
    const bool rinsingFoam = bath.turnsDone() < 3;
    const auto& marks = tool == bath_view::shampoo                ? bath.foam()
                        : tool == bath_view::towel                ? bath.drops()
                        : tool == bath_view::soap || !rinsingFoam ? bath.soapBubbles()
                                                                  : bath.foam();
    const bool bringsOut = tool == bath_view::shampoo || tool == bath_view::soap;
    std::vector<const Sprite*> wanted;
    for (const Sprite* mark : marks) {
        // Shampoo and soap want the marks that are still hidden, the towel and the rinse those
        // still visible.
        if (mark->visible() != bringsOut) wanted.push_back(mark);
    }
    return wanted;
}

void bathBaby(Harness& app, Answer answer) {
    if (answer == Answer::wrong) return;
    auto& bath = app.screen<bath_view>();
    ToolSequence& tools = bath.tools();
    for (int number = 1; number <= tools.toolCount(); ++number) {
        Sprite& tool = tools.tool(number);
        if (!tools.isUsable(number)) continue;
        Vec2 finger = tool.frameBox().centre();
        input::fingerDown(finger);
        for (const Sprite* mark : toDo(bath, number)) {
            if (&director::runningScene()->screen() != &bath) return;  // it has gone on without us
            // The tool can leave the hand before the list is finished, and further slides would
            // then carry nothing.
            if (tools.held() != number) break;
            const Vec2 next = bath.fingerFor(*mark);
            app.slide(finger, next, 30);
            finger = next;
        }
        app.lift(finger);
        return;
    }
}

const bool joined = addPlayer("bath_view", {bathBaby, Scoring::alwaysFive});

}  // namespace
}  // namespace zuvo
