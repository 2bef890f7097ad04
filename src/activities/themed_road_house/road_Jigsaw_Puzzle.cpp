/*
 * Runs a jigsaw on the board of a `RoadFrame`, where pieces put in add to the road. There is no
 * door to open: the constructor brings the board up at once, and touches wait for the frame's
 * `touchesOpen`. The game reports to `placed`, `solved` and `missed`, which pass progress to the
 * frame and errors to the HUD. The falling stars belong to this class, so `solved` starts them
 * itself.
 */
#include "activities/themed_road_house/road_Jigsaw_Puzzle.h"

#include "app/hud/activity_feedback.h"

namespace zuvo {
namespace {

// Each piece lays its share of the road as it settles.
constexpr ProgressStep step{.wait = 0.1, .duration = 0.5};

}  // namespace

// The record is looked up under the number written as text: 3 reads the entry "3".
ScenePtr road_Jigsaw_Puzzle::createScene(int number, Worksheet worksheet) {
    return makeScene<road_Jigsaw_Puzzle>(
        std::move(worksheet),
        readJigsawRecord(ActivityData("road_jigso_data.plist")[std::to_string(number)]));
}

road_Jigsaw_Puzzle::road_Jigsaw_Puzzle(Worksheet worksheet, const JigsawRecord& record)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "road_jigso").z(100).slideGuideIn(670).hideCharacter()),
      frame_(add<RoadFrame>(*this, hud_, RoadScenery::fixedClouds, RoadBoard{.z = 3},
                            ThemeFrame::Hooks{.touchesOpen = hud_.member(&StarCount::openAllInput)})),
      game_(frame_.board(), record,
            {.pictureAt = {786, 333},
             .drop = JigsawDrop::glideHome,
             .reach = 50,
             .faintOpacity = 100,
             .piecesGrowIn = false,
             .revealWait = 0.5,
             .revealZ = 50},
            {.success = member(&road_Jigsaw_Puzzle::placed),
             .lastSuccess = [this] { solved(); },
             .miss = [this] { missed(); }}),
      burst_(add<Particles>("toolComplete.plist").at({153, 505}).z(5000).stop()),
      fallingStars_(add<Particles>("fallingstar.plist").at({512, 384}).z(50).stop()) {
    // `backOut` carries the board a little past full size before it settles.
    frame_.board().run(scaleTo(1, 1).eased(ease::backOut));
    putInFrame(*this, frame_, game_);
    frame_.flyIn();
    sayInstruction(*this, "solve the jigsaw puzzle.ogg");
    hud_.allInput(false);
}

void road_Jigsaw_Puzzle::placed(Vec2 place) {
    burst_.at(place).restart();
    after(0.1, praiseAnswer);
    // Praise and road both start 0.1 s after this call, and the road is laid 0.5 s later, at 0.6
    // s.
    frame_.showSuccess(step, successShare(game_.pieces().size()));
}

void road_Jigsaw_Puzzle::solved() {
    // The board starts to shrink at 4 s, the same wait that `showFinale` gets, and takes 1 s; keep
    // the two waits in step.
    frame_.board().run(delay(4), scaleTo(1, 0).eased(ease::backIn));
    fallingStars_.restart();
    frame_.showFinale(4);
}

void road_Jigsaw_Puzzle::missed() {
    hud_.countError();
    after(0.1, &road_Jigsaw_Puzzle::wrongSound);
}

void road_Jigsaw_Puzzle::wrongSound() {
    regret();
}

}  // namespace zuvo
