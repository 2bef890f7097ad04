/*
 * Adds background, then clouds, then grass, and keeps the grass's address for `grass()`.
 */
#include "app/sky.h"

#include "app/drifting_clouds.h"
#include "engine/render/sprite.h"

namespace zuvo {

Sky::Sky() {
    add<Sprite>("main_level_screen_background.png").at(frame::centre);
    add<DriftingClouds>("mainscreen_Cloud.png", 0.6);
    grass_ = &add<Sprite>("main_screen_Grass.png").at(frame::centre);
}

}  // namespace zuvo
