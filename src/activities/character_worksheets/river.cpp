/*
 * Lays out the moving water with its banks, then sends two ducks and three fish to and fro for
 * ever. The swimmers share z 2 with the banks, so the order of adding decides who is on top: call
 * `addRiver` before `addWaterAnimals`.
 */
#include "activities/character_worksheets/river.h"

#include "engine/base/random.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton.h"

namespace zuvo {
namespace {

// The fish swim half seen in the water; the ducks float on it, whole.
Skeleton& addSwimmer(Node& scene, const std::string& name, Vec2 start, int opacity = 150) {
    return scene.add<Skeleton>(name + ".json", name + ".atlas").at(start).z(2).opacity(opacity).loop("Idle");
}

void addDucks(Node& scene) {
    const Action faceRight = scaleTo(0, 1, 1);
    const Action faceLeft = scaleTo(0, -1, 1);
    const auto upstream = [](int x) { return Vec2{x, randomInt(526, 635)}; };
    Skeleton& first = addSwimmer(scene, "Duck", upstream(102), 255);
    // Drawn once, before the loop is built: the duck keeps to the same two turning points on every
    // round.
    const Vec2 right = upstream(1200);
    first.run(forever(moveTo(25, right), faceLeft, moveTo(25, upstream(-100)), faceRight));
    // Starts mirrored because its first leg goes left; the closing `faceLeft` restores that for
    // the next round.
    addSwimmer(scene, "Duck", {833, 157}, 255)
        .scale(-1, 1)
        .run(forever(moveTo(25, {-100, 157}), faceRight, moveTo(25, {833, 157}), faceLeft));
}

void addFish(Node& scene, const std::string& name, Vec2 home, float turnX) {
    constexpr float size = 0.3;
    // The orange fish goes from 1200 to -100 and keeps 0.3; the yellow one goes from 292 to 1300
    // and is mirrored with -0.3. The way back takes the opposite sign.
    const float outward = turnX < home.x ? size : -size;  // a fish is drawn facing left
    addSwimmer(scene, name, home)
        .scale(size)
        .run(forever(scaleTo(0, outward, size), moveTo(20, {turnX, home.y}), scaleTo(0, -outward, size),
                     moveTo(20, home)));
}

}  // namespace

void addRiver(Node& scene) {
    Sprite& water = scene.add<Sprite>("Water_1.jpg").at(frame::centre).z(1);
    water.run(forever(animate(numbered("Water_", 1, 10, ".jpg"), 0.2)));
    scene.add<Sprite>("Bot_view_bg_up.png").at(frame::centre).z(2);
}

void addWaterAnimals(Node& scene) {
    addDucks(scene);
    addFish(scene, "fish_orange", {1200, 524}, -100);
    addFish(scene, "fish_Yello", {292, 703}, 1300);
    addFish(scene, "fish_Red", {756, 50}, 48);
}

}  // namespace zuvo
