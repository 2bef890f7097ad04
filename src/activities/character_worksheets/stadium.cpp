/*
 * Builds the football scenery in one call, taking from the layout only what differs between the
 * forms of the game. It returns the net so that the caller can animate it.
 */
#include "activities/character_worksheets/stadium.h"

#include "app/drifting_clouds.h"
#include "engine/render/sprite.h"

namespace zuvo {

Skeleton& addStadium(Node& scene, const StadiumLayout& layout) {
    const std::vector<CloudPath> clouds{{{-136, 710}, 20, -100}, {{-536, 730}, 30, -150}};
    scene.add<Sprite>("Cloude_background.jpg").at(frame::centre).z(1);
    scene.add<DriftingClouds>("car_rep_step1_cloud1.png", 1, clouds).z(1);
    scene.add<Sprite>("Foot_boll_Light.png").at({159, 702}).z(1);
    // The same picture mirrored by a negative x scale, as is its glow below.
    scene.add<Sprite>("Foot_boll_Light.png").at({837, 702}).scale(-1, 1).z(1);
    scene.add<Sprite>("Foot_boll_Light_Effect.png").at({181, 646}).z(1);
    scene.add<Sprite>("Foot_boll_Light_Effect.png").at({818, 646}).scale(-1, 1).z(1);
    scene.add<Sprite>("Foot_boll_Ground.png").at(layout.ground).z(layout.groundZ);
    scene.add<Sprite>("Foot_boll_Stadiyam_Up.png").at(layout.stands).z(5);
    Sprite& flags = scene.add<Sprite>("Foot_boll_Ground_Up.png").at({417, 479}).z(5);
    // Fades between 200 and full opacity, one round in 0.6 seconds.
    flags.run(forever(fadeTo(0.3, 200), fadeTo(0.3, 255)));
    // At z 6 the net stands in front of the stands at z 5.
    return scene.add<Skeleton>("net.json", "net.atlas").at({522, 290}).scale(1.3).z(6).loop("Idle");
}

}  // namespace zuvo
