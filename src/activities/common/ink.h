// The strong, dark colours in which worksheets letter their words and tint their white Hindi letters.
#pragma once

#include "engine/base/colour.h"

namespace zuvo {

// One of eight, at random.
Colour anyInk();

}  // namespace zuvo
