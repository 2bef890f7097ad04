/*
 * Sets a compartment game in a sky scene: it supplies the places, pictures and layers, and answers
 * the game's callbacks with sounds, error counts and drifting clouds. The record is read first and
 * handed to the game, which does the dragging and matching and calls back into missed() or
 * placed(). The last placement sends the train off, and only when it has gone is the activity
 * finished.
 */
#include "activities/sorting/cloud_sorting_view.h"

#include <cmath>

#include "app/hud/activity_feedback.h"
#include "engine/audio/audio.h"
#include "engine/skeleton/skeleton.h"

namespace zuvo {
namespace {

constexpr std::array<Vec2, 6> twoRows{
    {{381, 650}, {641, 650}, {891, 650}, {381, 520}, {641, 520}, {891, 520}}};
// Not in row order: slot 0 is in the lowest row, slots 1 to 3 are the top row, 4 to 8 the middle
// one, and 9 to 11 the rest of the lowest. Reordering changes which thing sits where.
constexpr std::array<Vec2, 12> threeRows{{{163, 422},
                                          {381, 650},
                                          {641, 650},
                                          {891, 650},
                                          {75, 520},
                                          {280, 520},
                                          {519, 520},
                                          {758, 520},
                                          {956, 520},
                                          {390, 414},
                                          {640, 414},
                                          {854, 414}}};

// Six things still use twoRows, the last at (891, 520); a seventh switches them all to threeRows,
// where thing 0 waits at (163, 422). A thirteenth would make at() throw, so mostThings must not
// exceed the table.
Vec2 cloudPlace(int thing, int count) {
    return count <= std::ssize(twoRows) ? twoRows.at(thing) : threeRows.at(thing);
}

// The wheels must keep this order, the engine's first, because the game shows and scales them by
// index. The carried thing, at z 51, passes over the star count at 50.
CompartmentGame::Look cloudLook() {
    return {.shadow = {498, 88},
            .bonnetBehind = {621, 304},
            .bonnet = {499, 243},
            .wheels = {{{109, 131},
                        {329, 123},
                        {487, 123},
                        {558, 123},
                        {665, 123},
                        {736, 123},
                        {839, 123},
                        {911, 123}}},
            .compartmentY = 220,
            .captionRise = 80,
            .captionsShown = false,
            .wordsInAnyColour = true,
            .trainZ = 2,
            .holderPicture = "Truck_Cloude.png",
            .holderZ = 1,
            .holderScale = 1.1,
            .holderPlace = cloudPlace,
            .dragPicture = "Button.png",
            .dragZ = 51};
}

}  // namespace

ScenePtr Cloud_Sorting_View::createScene(const ActivityKey& key, Worksheet worksheet) {
    const ActivityData entry = ActivityData("Cloud_Sorting.plist")[key];
    return makeScene<Cloud_Sorting_View>(std::move(worksheet),
                                         readCompartmentRecord(entry, fewestThings, mostThings));
}

// The members are built in the order of their declaration: hud_ reads worksheet_, so that must
// come first. The reactions are made before game_ exists, which works because they only capture
// this and use game_ later.
Cloud_Sorting_View::Cloud_Sorting_View(Worksheet worksheet, CompartmentRecord record)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "Cloud_Train").z(50).slideGuideIn(660)),
      background_(addScenery()),
      game_(*this, std::move(record), cloudLook(), reactions()) {
    hud_.character.scale(0.4).at(hud_.character.position() + Vec2{-30, -60});  // a small mascot
    after(1.5, &Cloud_Sorting_View::sayInstruction);
}

Sprite& Cloud_Sorting_View::addScenery() {
    Sprite& background = add<Sprite>("Truck_background_road.jpg").at(frame::centre);
    for (const Vec2 start : {Vec2{1198, 711}, Vec2{1202, 672}, Vec2{1156, 691}}) {
        // Each flock flies 1300 to the left in 12 seconds, from 1198 to -102 for the first, and
        // jumps back to its start once past the left edge.
        add<Skeleton>("Birds.json", "Birds.atlas")
            .setupPose()
            .at(start)
            .loop("Fly_EB")
            .scale(0.1)
            .run(forever(scaleTo(0, 0.1), moveBy(12, {-1300, 0}), place(start)));
    }
    add<Particles>("SkyParticle.plist").at({512, 684});
    return background;
}

// The game tests mayPick and wrongCompartment before calling them, so they may be empty; sentHome
// and placed are called untested and must be set.
CompartmentGame::Reactions Cloud_Sorting_View::reactions() {
    return {.mayPick = {},  // a cloud drifts off only once its thing is placed
            .wrongCompartment = {},
            .sentHome = [this](bool hit) { missed(hit); },
            .placed = [this](CompartmentThing& thing, int count) { placed(thing, count); }};
}

// One error for any drop that places nothing; only a drop on a compartment sounds wrong.
void Cloud_Sorting_View::missed(bool hitACompartment) {
    hud_.countError();
    if (!hitACompartment) return;
    hud_.shakeHeadAfter(0);
    after(0.1, [] { regret(); });
}

void Cloud_Sorting_View::placed(CompartmentThing& thing, int placedCount) {
    // The last thing's flight takes 0.9 seconds, longer than this wait, but its copy is a child of
    // the train and rides along.
    if (placedCount == std::ssize(game_.things())) {
        after(0.5, [this] { game_.trainLeaves([this] { hud_.finish(0); }); });
    }
    Sprite& cloud = thing.holder;
    const Vec2 home = cloud.position();
    cloud.stopActions();
    cloud.z(0).run(forever(scaleTo(1, 1.0), scaleTo(1, 1.1)));
    // The target is home.x - 1300, so every cloud covers the same distance at the same speed: from
    // x 381 it goes to -919.
    cloud.run(moveTo(8, {-std::trunc(1300 - home.x), home.y}));
    hud_.clapAfter(0);
}

void Cloud_Sorting_View::sayInstruction() {
    audio::play("Help Kids to sort the items.ogg");
}

}  // namespace zuvo
