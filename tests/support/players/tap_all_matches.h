// The move of the searches in which every toy that matches the board is to be tapped.
#pragma once

#include <algorithm>

#include "activities/action/tap_all_matches_game.h"
#include "support/harness/player.h"

namespace zuvo {

// Taps a toy of that kind where the finger meets no other toy.
inline void tapMatchingToy(Harness& app, const TapAllMatchesGame& game, Answer answer) {
    const std::vector<MatchToy>& toys = game.toys();
    for (const MatchToy& toy : toys) {
        if (!toy.answerable() || !toy.answer->shown() || game.matches(toy) != (answer == Answer::right))
            continue;
        const Vec2 point = toy.answer->frameBox().centre();
        const auto met =
            std::ranges::count_if(toys, [&](const MatchToy& other) { return other.answer->covers(point); });
        if (met == 1 && isReachable(app, point)) return app.tap(point);
    }
}

}  // namespace zuvo
