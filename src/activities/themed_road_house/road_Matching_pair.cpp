/*
 * Builds the pair matching scene: reads the pairs for a key, lays them out on the frame's board
 * and turns the game's reports into road, errors and the closing sequence. The constructor leaves
 * input closed, and the frame's hook and the demonstration are both given the same call to open
 * it.
 */
#include "activities/themed_road_house/road_Matching_pair.h"

#include "app/hud/activity_feedback.h"

namespace zuvo {
namespace {

// The two columns mirror each other about x = 750: circles 85 to either side, pictures 185.
PairBoardLayout roadLayout(bool largeLeftWords) {
    return {.leftPictureX = 565,
            .leftCircleX = 665,
            .rightCircleX = 835,
            .rightPictureX = 935,
            .largeLeftWords = largeLeftWords};
}

// Each pair lays its share of the road, a tenth of a second after the line is drawn.
constexpr ProgressStep step{.wait = 0.1, .duration = 0.5};

}  // namespace

ScenePtr road_Matching_pair::createScene(const ActivityKey& key, Worksheet worksheet) {
    const PairRecord record =
        readPairs(ActivityData("road_MatchPair.plist")[key], PairRecordEnd::fitsAndLabelSize);
    // Prefixes are tested, so whatever follows the number in the key makes no difference.
    const bool largeLeftWords =
        key.starts_with("Game_19") || key.starts_with("Game_20") || key.starts_with("Game_21");
    return makeScene<road_Matching_pair>(std::move(worksheet), record, largeLeftWords);
}

// The success lambda names game_ inside game_'s own initialiser; it captures this and reads the
// reference only when it is called, after the reference is bound.
road_Matching_pair::road_Matching_pair(Worksheet worksheet, const PairRecord& record, bool largeLeftWords)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "road_making").z(1000).slideGuideIn(670).hideCharacter()),
      frame_(add<RoadFrame>(*this, hud_, RoadScenery::wanderingClouds, RoadBoard{.z = 10},
                            ThemeFrame::Hooks{.touchesOpen = hud_.member(&StarCount::openAllInput)})),
      game_(frame_.board().add<PairMatchGame>(
          frame_.board(), record, roadLayout(largeLeftWords),
          ThemedReactions{.success = [this] { frame_.showSuccess(step, successShare(game_.pairs().size())); },
                          .miss = [this] { hud_.wrongAnswer(); },
                          .lastSuccess = [this] { allJoined(); }})),
      fallingStars_(add<Particles>("fallingstar.plist").at({512, 384}).z(50).stop()) {
    frame_.board().run(together(rotateBy(1, 360), scaleTo(1, 1).eased(ease::sineIn)));
    game_.demonstrate({.markerWait = 2, .ends = 4}, hud_.member(&StarCount::openAllInput));

    putInFrame(*this, frame_, game_);
    frame_.flyIn();
    sayInstruction(*this, "make a pair of correct answers.ogg");
    hud_.allInput(false);
}

void road_Matching_pair::allJoined() {
    // Praise comes at 3 seconds and the shrinking takes 1 more, so the board is gone at 4, when
    // the walk sets off; the worksheet finishes at 4 + 8 = 12.
    frame_.board().run(
        delay(3), [this] { praiseTheEnd(fallingStars_); }, scaleTo(1, 0).eased(ease::backIn));
    frame_.showFinale(4);
}

}  // namespace zuvo
