// Pictures of the frame without a display, drawn by the same renderer as the window's.
#pragma once

#include "engine/render/texture.h"

namespace zuvo {

// Draws the running scene and the overlay at 1024 x 768. The first call opens an offscreen context.
Image snapshot();

}  // namespace zuvo
