// The move of every game in which things pass by and the right ones are to be tapped.
#pragma once

#include <algorithm>

#include "support/harness/player.h"

namespace zuvo {

// Taps one that `wanted` accepts, at a point where the finger meets no other.
template <class Kind>
void tapPassing(Harness& app, auto wanted) {
    const std::vector<Kind*> all = app.nodes<Kind>();
    for (const Kind* node : all) {
        const Vec2 point = node->frameBox().centre();
        const auto met = std::ranges::count_if(all, [&](const Kind* other) { return other->covers(point); });
        if (wanted(*node) && met == 1 && isReachable(app, point)) return app.tap(point);
    }
}

}  // namespace zuvo
