// The little bounce of a pressed button, which every screen's buttons share.
#pragma once

#include "engine/action/action.h"

namespace zuvo {

inline Action pulse(float scale = 0.9f) {
    return sequence(scaleTo(0.1, scale), scaleTo(0.1, 1));
}

}  // namespace zuvo
