#include "activities/common/ink.h"

#include "engine/base/random.h"

namespace zuvo {

Colour anyInk() {
    // clang-format off
    return oneOf<Colour>({{255, 0, 0}, {0, 0, 255},  {153, 0, 76}, {51, 51, 0},
                          {102, 0, 0}, {0, 51, 102}, {0, 100, 0},  {75, 0, 130}});
    // clang-format on
}

}  // namespace zuvo
