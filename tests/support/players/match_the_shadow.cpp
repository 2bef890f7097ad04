/*
 * Drags the first free object to the centre of its shadow, or for a wrong answer to a lower point.
 */
#include "activities/flash_and_picture/match_the_shadow.h"

#include "support/harness/player.h"

namespace zuvo {
namespace {

void dragObject(Harness& app, Answer answer) {
    for (const ShadowItem& item : app.screen<Match_The_Shadow>().items()) {
        if (!item.free) continue;
        const Rect shadow = item.shadow.box();
        // A bottom edge at y 300 puts the wrong drop at y 280.
        const Vec2 below{shadow.centre().x, shadow.bottom() - 20};
        return app.drag(item.object.position(), answer == Answer::right ? shadow.centre() : below);
    }
}

const bool joined = addPlayer("Match_The_Shadow", {dragObject});

}  // namespace
}  // namespace zuvo
