/*
 * Runs a pair-matching game as a child of the house's board. The tap on the door reaches it
 * through the `opened` hook, which starts a demonstration and hands over the call that opens the
 * touches. Joined pairs feed the bar by equal shares, wrong ones go to the HUD, and the last one
 * ends in `allJoined`. The hooks name `game_` before it is built, which holds as the frame calls
 * them at later taps.
 */
#include "activities/themed_road_house/house_Matching_pair.h"

#include "app/hud/activity_feedback.h"

namespace zuvo {
namespace {

// The columns stand nearly even about the panel's centre at x 274: the circles at 160 and 400 have
// their middle at 280, the pictures at 89 and 466 at 277.5.
const PairBoardLayout houseLayout{.leftPictureX = 89,
                                  .leftCircleX = 160,
                                  .rightCircleX = 400,
                                  .rightPictureX = 466,
                                  .pairLineZ = 4000,
                                  .markerZ = -100,
                                  .handZ = 15,
                                  .dragLineZAfterDemonstration = 15};

}  // namespace

ScenePtr house_Matching_pair::createScene(const ActivityKey& key, Worksheet worksheet) {
    const ActivityData entry = ActivityData("house_MatchPair.plist")[key];
    return makeScene<house_Matching_pair>(std::move(worksheet),
                                          readPairs(entry, PairRecordEnd::fitsAndLabelSize));
}

house_Matching_pair::house_Matching_pair(Worksheet worksheet, const PairRecord& record)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "house_connect_lock").z(100).slideGuideIn(670).hideCharacter()),
      frame_(add<HouseFrame>(*this, hud_, 10,
                             ThemeFrame::Hooks{.touchesOpen = hud_.member(&StarCount::openAllInput),
                                               .opened =
                                                   [this] {
                                                       // The frame calls `opened` at the tap, not when the
                                                       // board stands. The board waits 3 s and grows for
                                                       // 0.5 s, so a marker wait of 3.5 s meets a whole
                                                       // board; a shorter one would come too early.
                                                       game_.demonstrate(
                                                           {.markerWait = 3.5, .ends = 5},
                                                           hud_.member(&StarCount::openAllInput));
                                                   },
                                               .won = [this] { return game_.won(); }},
                             HouseFrame::Panel::dimmedWhole)),
      game_(frame_.board().add<PairMatchGame>(
          frame_.board(), record, houseLayout,
          ThemedReactions{.success = [this] { frame_.showSuccess({}, successShare(game_.pairs().size())); },
                          .miss = [this] { hud_.wrongAnswer(); },
                          .lastSuccess = [this] { allJoined(); }})) {
    putInFrame(*this, frame_, game_);
    frame_.flyIn();
    sayInstruction(*this, "make a pair of correct answers.ogg");
    hud_.allInput(false);
}

void house_Matching_pair::allJoined() {
    frame_.bar().run(progressTo(1, 100));
    // Shrinking from 4 s to 5 s, the board is gone as `showFinale(5)` swaps in the close-up.
    frame_.putAwayBoard(4, scaleTo(1, 0).eased(ease::backIn));
    frame_.showFinale(5);
}

}  // namespace zuvo
