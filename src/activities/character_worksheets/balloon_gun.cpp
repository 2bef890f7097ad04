/*
 * Turns the gun towards a tap and, once it points there, puffs smoke and sends a fresh ball to the
 * balloon. The loaded ball is a separate sprite, hidden for half a second around the shot.
 */
#include "activities/character_worksheets/balloon_gun.h"

#include <cmath>

namespace zuvo {

BalloonGun::BalloonGun(Node& scene)
    : scene_(scene),
      gun_(scene.add<Sprite>("Ballon_1_Top_Main.png")
               .anchor({1, 0})
               .at({198.516113, 248.224258})
               .scale(0.7)
               .z(4)),
      loadedBall_(gun_.add<Sprite>("Ballon_1_Goala.png").at({70, 219}).scale(2).z(-3)),
      smoke_(gun_.add<Sprite>("gun_smoke_1.png").hide()) {
    gun_.add<Sprite>("Ballon_1_Top_Back.png").at({135, 136}).z(-4);
    smoke_.z(-4);
}

void BalloonGun::addCarriage() {
    scene_.add<Sprite>("Ballon_1_Top_up.png").at({251, 270}).z(3);
    scene_.add<Sprite>("Ballon_1_Top_up.png").at({249, 228}).z(5);
    scene_.add<Sprite>("Ballon_1_CarAd.png").at({138.614471, 262.201263}).scale(0.7).z(4);
}

void BalloonGun::fire(Vec2 tap, Vec2 balloon) {
    const Vec2 line = tap - gun_.position();
    // atan2 gives radians, and the division turns them into degrees: a tap as far right as up
    // gives -45. The turn ends at 0.25 s, before the shot at 0.3 s.
    gun_.run(rotateTo(0.25, -std::atan2(line.y, line.x) / radians(1)));
    gun_.after(0.3, [this, balloon] {
        puffSmoke();
        shoot(balloon);
    });
}

void BalloonGun::puffSmoke() {
    // The angle itself shifts the smoke: at -45 it sits at (325, 122).
    const float aim = gun_.rotation();
    smoke_.at({aim + 370, aim + 167}).show();
    smoke_.run(animate(numbered("gun_smoke_", 1, 7, ".png"), 0.05), delay(0.2), disappear());
}

void BalloonGun::shoot(Vec2 balloon) {
    // Stays hidden for the first 0.3 s of its 0.5 s flight.
    Sprite& shot = scene_.add<Sprite>("Ballon_1_Goala.png").at({277.386597, 383.00293}).z(5).hide();
    shot.run(delay(0.3), appear());
    shot.run(moveTo(0.5, balloon + Vec2{0, 100}), scaleTo(0.2, 0), removeSelf());
    gun_.run(rotateTo(0.3, 90), rotateTo(0, 0));
    loadedBall_.run(delay(0.3), disappear(), delay(0.5), appear());
}

}  // namespace zuvo
