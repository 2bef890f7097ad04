/*
 * Builds one cloud's endless loop; distance and restart place are drawn once, outside it, so they
 * stay the same lap after lap.
 */
#include "activities/common/sky_drift.h"

#include "engine/base/random.h"

namespace zuvo {

Action cloudDrift(int index, const std::vector<Vec2>& starts) {
    const int distance = randomInt(1350, 1500);
    const Vec2 restart = starts.at(randomInt(0, 2));
    // The delay is part of the loop: cloud 2 waits 6 s before each crossing, not just the first.
    return forever(delay(3.0 * index),
                   together(moveBy(18, {static_cast<float>(distance), 0}),
                            repeat(3, scaleTo(3, 1.1F), scaleTo(3, 0.9F))),
                   place(restart));
}

}  // namespace zuvo
