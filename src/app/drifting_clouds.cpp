/*
 * Gives each path a sprite of its own that loops between a crossing and a jump back.
 */
#include "app/drifting_clouds.h"

#include "engine/render/sprite.h"

namespace zuvo {

DriftingClouds::DriftingClouds(const std::string& picture, float cloudScale)
    : DriftingClouds(picture, cloudScale,
                     {{{-136, 700}, 20, -100}, {{-336, 680}, 25, -150}, {{-636, 650}, 30, -50}}) {}

DriftingClouds::DriftingClouds(const std::string& picture, float cloudScale,
                               const std::vector<CloudPath>& paths) {
    // Each crossing takes the same time, whatever its length. The third default cloud covers 2136
    // units in its first 30 seconds, then 1550 from -50, so it drifts more slowly from then on.
    for (const auto& [start, crossing, restartX, restartDrop, endX] : paths) {
        add<Sprite>(picture)
            .at(start)
            .scale(cloudScale)
            .run(forever(moveTo(crossing, {endX, start.y}), place({restartX, start.y - restartDrop})));
    }
}

}  // namespace zuvo
