// Three small birds that cross the sky from right to left, again and again.
#pragma once

#include <array>

#include "engine/scene/node.h"

namespace zuvo {

class FlyingBirds : public Chainable<FlyingBirds> {
public:
    explicit FlyingBirds(const std::array<Vec2, 3>& starts);
};

}  // namespace zuvo
