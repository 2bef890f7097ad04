/*
 * Taps the first stone of the current row whose right flag agrees with the wanted answer; if none
 * does, the call ends without a tap.
 */
#include "activities/action/river_jump_view.h"

#include "support/harness/player.h"

namespace zuvo {
namespace {

void jumpToAStone(Harness& app, Answer answer) {
    const auto& river = app.screen<River_Jump_View>();
    for (const RiverStone* stone : app.nodes<RiverStone>()) {
        if (stone->row == river.currentRow() && stone->right == (answer == Answer::right))
            return app.tap(*stone);
    }
}

const bool joined = addPlayer("River_Jump_View", {jumpToAStone});

}  // namespace
}  // namespace zuvo
