// The toy catapult of the balloon worksheet. Its parts lie among the scenery, so it adds them to the scene
// itself.
#pragma once

#include "engine/render/sprite.h"

namespace zuvo {

class BalloonGun {
public:
    explicit BalloonGun(Node& scene);

    void addCarriage();  // after the scenery, which it must cover

    // Turns towards the tap, and 0.3 s later shoots at the balloon.
    void fire(Vec2 tap, Vec2 balloon);

private:
    void puffSmoke();
    void shoot(Vec2 balloon);

    Node& scene_;
    Sprite& gun_;
    Sprite& loadedBall_;
    Sprite& smoke_;
};

}  // namespace zuvo
