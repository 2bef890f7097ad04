// The answer of the themed pair games: a line from an open pair's left circle to its partner, or to nowhere.
#pragma once

#include "activities/common/pair_match_game.h"
#include "support/harness/player.h"

namespace zuvo {

inline void drawALine(Harness& app, const PairMatchGame& game, Answer answer) {
    for (const auto& pair : game.pairs()) {
        if (pair.joined) continue;
        const Vec2 from = pair.left.circle->frameBox().centre();
        const Vec2 partner = pair.right.circle->frameBox().centre();
        return app.drag(from, answer == Answer::right ? partner : Vec2{(from.x + partner.x) / 2, from.y});
    }
}

}  // namespace zuvo
