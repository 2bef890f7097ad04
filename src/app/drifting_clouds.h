// Clouds that cross the sky from left to right, for ever. The frame's screens and the activities share them.
#pragma once

#include "engine/scene/node.h"

namespace zuvo {

struct CloudPath {
    Vec2 start;
    Seconds crossing;       // to `endX`
    float restartX;         // where each later crossing begins
    float restartDrop = 0;  // how much lower; it climbs back as it crosses
    float endX = 1500;
};

class DriftingClouds : public Chainable<DriftingClouds> {
public:
    // The three clouds of most skies.
    explicit DriftingClouds(const std::string& picture, float cloudScale = 1);
    DriftingClouds(const std::string& picture, float cloudScale, const std::vector<CloudPath>& paths);
};

}  // namespace zuvo
