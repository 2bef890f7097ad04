/*
 * Fills a landscape 2048 wide and 768 high with still scenery at fixed places and with animals on
 * endless paths. A caller runs addBack, adds its own animals, then runs addFront: at equal z the
 * node added later is drawn on top, so the order of the calls counts as much as the z values.
 * Nothing is kept here between calls; the nodes hang under the landscape and their actions repeat
 * without further help.
 */
#include "activities/flash_and_picture/riverside.h"

#include "activities/common/flying_birds.h"
#include "app/drifting_clouds.h"
#include "engine/base/random.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton.h"

namespace zuvo::riverside {
namespace {

constexpr Vec2 middle = size.centre();
// The same z as ground_up.png and river.png. Clouds and birds still pass in front of both, because
// addFront adds them after addBack.
constexpr int skyZ = 2;
// Between river.png at 2 and ground.png at 4, so the latter hides whatever part of a swimmer lies
// behind it.
constexpr int waterZ = 3;

// The swimmers are all drawn facing left.
Action faceLeft(float scale) {
    // A turn sets both axes at once, so it needs the animal's own scale: faceLeft(1) on a fish of
    // 0.22 would blow it up to full size.
    return scaleTo(0, scale, scale);
}

Action faceRight(float scale) {
    return scaleTo(0, -scale, scale);
}

void addTurtle(Node& landscape) {
    Sprite& turtle = landscape.add<Sprite>("turtleAnimal.png").at({1489, 415}).z(waterZ);
    // The second leg ends where the first began, so the loop closes without a jump.
    turtle.run(forever(faceLeft(1), moveTo(20, {800, 415}), faceRight(1), moveTo(20, {1489, 415})));
    // As a child of the turtle it travels and mirrors with it. The wait is drawn once, when the
    // action is built, and is then the same before each half second of showing.
    turtle.add<Sprite>("turtle_EB.png")
        .at({13, 58})
        .hide()
        .run(forever(delay(randomInt(4, 5)), appear(), delay(0.5), disappear()));
}

void addSky(Node& landscape) {
    // The paths begin left of x 0 and end beyond the right edge at 2048.
    const std::vector<CloudPath> clouds{
        {.start = {-136, 710}, .crossing = 30, .restartX = -136, .endX = 2200},
        {.start = {-336, 730}, .crossing = 35, .restartX = -336, .endX = 2200},
        {.start = {-536, 730}, .crossing = 40, .restartX = -536, .restartDrop = 50, .endX = 2200},
    };
    const std::array<Vec2, 3> birds{{{1174, 610}, {1224, 645}, {1274, 680}}};
    landscape.add<DriftingClouds>("cloud.png", 1, clouds).z(skyZ);
    landscape.add<FlyingBirds>(birds, BirdFlight{.shortestTime = 14, .shortestDistance = 2350}).z(skyZ);
}

Skeleton& addSwimmer(Node& landscape, const std::string& name, bool seen) {
    // An unseen swimmer is added all the same and follows its path at opacity 0.
    return landscape.add<Skeleton>(name + ".json", name + ".atlas")
        .z(waterZ)
        .opacity(seen ? 255 : 0)
        .loop("Idle");
}

void addFish(Node& landscape, bool seen) {
    constexpr float scale = 0.22f;
    const auto addOne = [&](const char* name) -> Node& {
        return addSwimmer(landscape, name, seen).scale(scale);
    };
    addOne("fish_orange")
        .at({532, 370})
        .run(forever(faceRight(scale), moveTo(20, {1300, 370}), faceLeft(scale), moveTo(20, {532, 370})));
    addOne("fish_Yello")
        .at({1500, 384})
        .run(forever(faceLeft(scale), moveTo(20, {600, 384}), faceRight(scale), moveTo(20, {1500, 384})));
    addOne("fish_Red");
}

// Unlike the others, the duck is drawn facing right.
void addDucks(Node& landscape, bool seen) {
    constexpr float scale = 0.7f;
    const Action toRight = scaleTo(0, scale, scale);
    const Action toLeft = scaleTo(0, -scale, scale);
    addSwimmer(landscape, "Duck", seen).scale(1, scale);
    // Here the turn comes after the leg, because the starting scale already faces the duck the
    // right way: right for this one (1000 to 1600), and left, by the negative x, for the next
    // (1700 to 950).
    addSwimmer(landscape, "Duck", seen)
        .at({1000, 395})
        .scale(scale)
        .run(forever(moveTo(25, {1600, 395}), toLeft, moveTo(25, {1000, 395}), toRight));
    addSwimmer(landscape, "Duck", seen)
        .at({1700, 380})
        .scale(-scale, scale)
        .run(forever(moveTo(25, {950, 380}), toRight, moveTo(25, {1700, 380}), toLeft));
}

}  // namespace

void addBack(Node& landscape) {
    landscape.add<Sprite>("sky.png").at(middle).z(1);
    landscape.add<Sprite>("ground_up.png").at(middle).z(2);
    landscape.add<Sprite>("river.png").at(middle).z(2);
    landscape.add<Sprite>("up-river.png").at(middle).z(4);
    landscape.add<Sprite>("ground.png").at(middle).z(4);
    landscape.add<Sprite>("side_tree.png").at(middle).z(5);
    landscape.add<Sprite>("tree_1Animal.png").at({610, 551}).z(5);
    landscape.add<Sprite>("tree_2Animal.png").at({1387, 584}).z(5);
    landscape.add<Sprite>("flower_1Animal.png").at({939, -43}).z(5);
    landscape.add<Sprite>("flower_left.png").at({207, 245}).z(5);
    landscape.add<Sprite>("side_tree_corner.png").at({121, 69}).z(7);
    landscape.add<Sprite>("tree_row.png").at({1090, 615}).z(4);
    landscape.add<Sprite>("tree_obj_1.png").at({917, 293}).z(4);
    landscape.add<Sprite>("tree_obj_2.png").at({776, 304}).z(4);
    addTurtle(landscape);
}

void addFront(Node& landscape, Swimmers swimmers) {
    landscape.add<Sprite>("road.png").at({1663, 172}).z(5);
    landscape.add<Sprite>("right_side_tree.png").at({1907, 459}).z(6);
    landscape.add<Sprite>("right_stone.png").at({1828, 149}).z(7);
    landscape.add<Sprite>("River_Stone.png").at({1645, 410}).z(7);

    addSky(landscape);
    addFish(landscape, swimmers.fish);
    addDucks(landscape, swimmers.ducks);
}

}  // namespace zuvo::riverside
