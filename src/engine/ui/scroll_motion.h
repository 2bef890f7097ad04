// How far a scroll view is from its start, and how that changes: under a finger, gliding on after it,
// springing back from beyond an end, or on a timed journey.
#pragma once

#include <optional>

#include "engine/base/geometry.h"

namespace zuvo {

class ScrollMotion {
public:
    float offset() const { return offset_; }
    float range() const { return range_; }

    void setRange(float range);  // goes back to the start
    void jumpTo(float offset);
    void travelTo(float offset, Seconds duration);  // slowing down as it arrives

    void grab();
    void dragBy(float sinceGrab);
    void release() { grabbedAt_.reset(); }

    void advance(Seconds elapsed);

private:
    struct Journey {
        float from;
        float to;
        Seconds duration;
        Seconds elapsed = 0;
    };

    float within(float offset) const;
    void travel(Seconds elapsed);
    void coast(float elapsed);

    float range_ = 0;
    float offset_ = 0;
    float speed_ = 0;
    float draggedThisFrame_ = 0;
    std::optional<float> grabbedAt_;
    std::optional<Journey> journey_;
};

}  // namespace zuvo
