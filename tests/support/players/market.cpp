#include "activities/sorting/market_view.h"
#include "support/harness/player.h"

namespace zuvo {
namespace {

// Drags a shelf thing into the trolley whose hint it matches, or anywhere at all when it matches neither.
void shop(Harness& app, Answer answer) {
    const auto& market = app.screen<Market_View>();
    for (const ShelfThing& thing : market.things()) {
        const Vec2 from = market.onScreen(thing) + Vec2{0, 20};
        if (thing.inTrolley || !thing.sprite.visible() || from.x < 0 || from.x > 1024) continue;
        const int trolley = market.matches(thing, 0) ? 0 : market.matches(thing, 1) ? 1 : -1;
        if ((trolley >= 0) != (answer == Answer::right)) continue;
        return app.drag(from, trolley >= 0 ? market.trolleyAt(trolley) : Vec2{600, 650});
    }
}

const bool joined =
    addPlayer("Market_Sorting_View", {.move = [](Harness&, Answer) {}, .handsOverTo = "Market_View"}) &&
    addPlayer("Market_View", {shop});

}  // namespace
}  // namespace zuvo
