// Three small birds that cross the sky from right to left, again and again.
#pragma once

#include <array>

#include "engine/scene/node.h"

namespace zuvo {

// Each bird draws its own: up to 6 seconds and 150 units more than these.
struct BirdFlight {
    int shortestTime = 8;
    int shortestDistance = 1350;
};

class FlyingBirds : public Chainable<FlyingBirds> {
public:
    explicit FlyingBirds(const std::array<Vec2, 3>& starts, BirdFlight flight = {});
};

}  // namespace zuvo
