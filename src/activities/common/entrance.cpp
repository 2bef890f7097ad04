/*
 * Pairs movement actions with skeleton animations, so that the character travels while its
 * animation plays.
 */
#include "activities/common/entrance.h"

namespace zuvo {

void flyAcross(Skeleton& character, Vec2 end, Action arrived) {
    character.loop("Side_Fly").run(moveTo(3.0, end), std::move(arrived));
}

Skeleton& land(Skeleton& character, Vec2 ground, Vec2 scale) {
    character.run(together(moveTo(1.0, ground), scaleTo(1.0, scale.x, scale.y)));
    // Clearing ends a flight loop before the landing.
    return character.clearTracks().play("Idle_Land").then("All_Around");
}

}  // namespace zuvo
