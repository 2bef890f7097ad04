// One finger, or the mouse, on the frame.
#pragma once

#include "engine/base/geometry.h"

namespace zuvo {

// All points are in the frame's coordinates; `Node::toLocal` takes them into a node that has moved.
struct Touch {
    Vec2 point;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return point - previous; }
};

// What a node makes of a touch that begins.
enum class TouchClaim {
    none,     // it hears no more of it
    share,    // it follows the touch, and so may the nodes below
    swallow,  // it follows the touch, and of the nodes below only a scroll view around it does too
};

}  // namespace zuvo
