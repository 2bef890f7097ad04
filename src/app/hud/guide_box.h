// The guide looking out of its box, which slides in from the left after a second. The star screen and the
// topic choosers show it.
#pragma once

#include "engine/render/sprite.h"

namespace zuvo {

class GuideBox : public Sprite {
public:
    GuideBox(Vec2 from, Vec2 to);

    // `x` is measured from the box's left side.
    void seatGuide(float x);
};

}  // namespace zuvo
