/*
 * Turns the share of time passed between two keys into the share of change that `Timeline::at`
 * blends their values with.
 */
#include "engine/skeleton/timeline.h"

#include "engine/action/ease.h"

namespace zuvo {
namespace {

float cubic(float firstControl, float secondControl, float t) {
    return 3 * t * (1 - t) * (firstControl * (1 - t) + secondControl * t) + t * t * t;
}

// The height of the curve above `x`, found by halving.
float bezier(Vec2 firstControl, Vec2 secondControl, float x) {
    // Halving works while the curve's x rises with t, as it does with both control x from 0 to 1;
    // 16 rounds narrow t to 1/65536.
    float low = 0;
    float high = 1;
    for (int round = 0; round < 16; ++round) {
        const float middle = (low + high) / 2;
        (cubic(firstControl.x, secondControl.x, middle) < x ? low : high) = middle;
    }
    return cubic(firstControl.y, secondControl.y, low);
}

}  // namespace

float KeyCurve::operator()(float progress) const {
    switch (shape) {
        // The earlier key's values hold until the next key's time.
        case Shape::stepped: return 0;
        case Shape::smooth: return static_cast<float>(ease::sineInOut(progress));
        case Shape::bezier: return bezier(firstControl, secondControl, progress);
        case Shape::linear: break;
    }
    return progress;
}

}  // namespace zuvo
