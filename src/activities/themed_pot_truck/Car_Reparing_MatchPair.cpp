/*
 * Plays a pair matching game on the board of a TruckFrame. The game is a node that the board
 * holds, and this layer keeps a plain pointer to it. A match and the last match go to the frame as
 * success and finale, while a miss goes to missed(), which counts the error and voices regret.
 */
#include "activities/themed_pot_truck/Car_Reparing_MatchPair.h"

#include "app/hud/activity_feedback.h"

namespace zuvo {
namespace {

// The marker is a circle as large as two, which waits behind the board's dark backdrop.
const PairBoardLayout truckLayout{.leftPictureX = 110,
                                  .leftCircleX = 180,
                                  .rightCircleX = 385,
                                  .rightPictureX = 460,
                                  .firstRowY = 570,
                                  .rowStep = 140,
                                  .lineRadius = 4,
                                  .wordColour = Colour{255, 0, 0},
                                  .marker = "Circle.png",
                                  .markerShown = true};

}  // namespace

ScenePtr Car_Reparing_MatchPair::createScene(const ActivityKey& key, Worksheet worksheet) {
    const ActivityData entry = ActivityData("carReparing_Puzzle.plist")[key];
    return makeScene<Car_Reparing_MatchPair>(std::move(worksheet), readPairs(entry, PairRecordEnd::fitsOnly));
}

Car_Reparing_MatchPair::Car_Reparing_MatchPair(Worksheet worksheet, const PairRecord& record)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "Car_Reparing_MatchPair")
               .z(100)
               .slideGuideIn(670)
               .hideCharacter()),
      frame_(add<TruckFrame>(*this, hud_, TruckFrame::Style{.voice = "make a pair of correct answers.ogg"})) {
    // game_ is still null while the game is being constructed. The success callback therefore
    // captures this and reads game_ when a pair is matched, by which time the pointer is set.
    game_ = &frame_.board().add<PairMatchGame>(
        frame_.board(), record, truckLayout,
        ThemedReactions{.success = [this] { frame_.showSuccess({}, successShare(game_->pairs().size())); },
                        .miss = [this] { missed(); },
                        .lastSuccess = [this] { frame_.showFinale(3.2); }});
    frame_.addSparkles();
    putInFrame(*this, frame_, *game_);
}

void Car_Reparing_MatchPair::missed() {
    hud_.countError();
    regret();
}

}  // namespace zuvo
