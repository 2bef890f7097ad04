/*
 * Builds the landscape on the activity's layer and drives the road and the companion through a
 * game. The order matters: flyIn creates the companion, the landing leads to the hook that opens
 * touches, showSuccess lengthens the road, and showFinale sends the companion along it. The
 * companion's pointer is null until flyIn, so the closing walk must not start before that.
 */
#include "activities/themed_road_house/road_frame.h"

#include <array>

#include "activities/common/entrance.h"
#include "activities/common/flying_birds.h"
#include "app/drifting_clouds.h"
#include "app/shared_state/characters.h"
#include "engine/base/random.h"
#include "engine/render/sprite.h"

namespace zuvo {
namespace {

constexpr Vec2 landing{91, 290};

// Where the walk turns on its way along the road, a second apart.
constexpr std::array<Vec2, 6> roadBends{
    {{195, 270}, {259, 260}, {347, 240}, {513, 240}, {624, 260}, {717, 280}}};
constexpr Vec2 offTheRight{1200, 290};

// Scale 0 hides the board but it already exists, so a game can fill it before running the action
// that grows it.
Layer& addBoard(Layer& activity, const RoadBoard& look) {
    Layer& board = activity.add<Layer>().scale(0).z(look.z);
    board.add<Sprite>("Panal.png").at(look.panelAt);
    if (!look.panelCover.empty()) board.add<Sprite>(look.panelCover).at(look.panelAt);
    return board;
}

}  // namespace

RoadFrame::RoadFrame(Layer& activity, StarCount& hud, RoadScenery scenery, const RoadBoard& board,
                     Hooks hooks)
    : activity_(activity),
      hud_(hud),
      hooks_(std::move(hooks)),
      road_(activity.add<ProgressBar>("Memory_Match_Road.png", Vec2{0, 0.5}, Vec2{1, 0}).at({539, 323}).z(2)),
      board_(addBoard(activity, board)) {
    activity.add<Sprite>("Memory_Match_road_Background.jpg").at(frame::centre).z(1);
    addClouds(scenery);
    const bool fixed = scenery == RoadScenery::fixedClouds;
    activity
        .add<FlyingBirds>(fixed ? std::array<Vec2, 3>{{{1174, 700}, {1224, 675}, {1274, 720}}}
                                : std::array<Vec2, 3>{{{1174, 690}, {1224, 645}, {1274, 680}}})
        .z(2);
}

void RoadFrame::addClouds(RoadScenery scenery) {
    if (scenery == RoadScenery::fixedClouds) {
        activity_.add<DriftingClouds>("car_rep_step1_cloud1.png").z(2);
        return;
    }
    constexpr std::array<Vec2, 3> starts{{{-150, 590}, {-200, 635}, {-250, 680}}};
    constexpr std::array<float, 3> sizes{1, 0.6f, 0.75f};
    for (std::size_t cloud = 0; cloud < starts.size(); ++cloud) {
        // Drawn once per cloud, so its wait and speed stay the same on each round: a distance of
        // 1400 in 14 seconds, say, is 100 units a second.
        const int wait = randomInt(0, 2);
        const int distance = randomInt(1350, 1500);
        const int crossing = randomInt(14, 20);
        const Vec2 restart = starts.at(randomInt(0, 2));
        // The move is relative, so place() has to bring the cloud back to a fixed point; without
        // it each round would start where the last one ended.
        activity_.add<Sprite>("car_rep_step1_cloud1.png")
            .at(starts[cloud])
            .scale(sizes[cloud])
            .z(2)
            .run(forever(delay(wait), moveBy(crossing, {static_cast<float>(distance), 0}), place(restart)));
    }
}

void RoadFrame::flyIn() {
    character_ = &activity_.add<Skeleton>(chosenCharacter()).at({1012, 554}).scale(-0.35f, 0.35f).z(4);
    flyAcross(*character_, {-10, 554}, member(&RoadFrame::settleAtTheStart));
}

void RoadFrame::settleAtTheStart() {
    // In flight the negative x scale mirrors the figure; the positive one here turns it round,
    // ready to walk to the right.
    land(*character_, landing, {0.45f, 0.45f}).thenLoop("Side_Idle");
    after(2.0, [this] { hooks_.touchesOpen(); });
}

void RoadFrame::showSuccess(const ProgressStep& step, float share) {
    // The target is set at the call, before the wait: from 40 with a share of 20 the road goes to
    // 60.
    const float target = road_.percentage() + share;
    if (step.wait > 0) {
        road_.run(delay(step.wait), progressTo(step.duration, target));
    } else {
        road_.run(progressTo(step.duration, target));
    }
}

void RoadFrame::showFinale(Seconds wait) {
    after(wait, &RoadFrame::walkTheRoad);
    // The constant walk must equal the length of the path: six bends at 1 second each plus 2
    // seconds off the right make 8. Another bend needs a longer walk, or the worksheet finishes
    // too early.
    hud_.finish(wait + walk);
}

void RoadFrame::walkTheRoad() {
    character_->clearTracks().timeScale(0.7f).play("Side_Walk_1").thenLoop("Side_Walk_2");
    std::vector<Action> walk;
    for (const Vec2 bend : roadBends) walk.push_back(moveTo(1.0, bend));
    walk.push_back(moveTo(2.0, offTheRight));
    // Last in the sequence, so the footsteps stop when the companion reaches the end of the path.
    walk.push_back(member(&RoadFrame::stopFootsteps));
    character_->run(sequence(std::move(walk)));
    // The steps die with the scene, whichever way it ends.
    footsteps_ = audio::loop("foot step on road.ogg", lifetime());
}

void RoadFrame::stopFootsteps() {
    audio::stop(footsteps_);
}

}  // namespace zuvo
