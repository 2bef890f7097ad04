/*
 * Plays a pair-matching game on the pot's board, with input held back until a demonstration has
 * ended. The tap on the cap closes input and starts the demonstration, whose end callback opens it
 * again. After that a found pair raises the bar by a share worked out from the number of pairs, a
 * miss is counted, and the last success starts the frame's finale.
 */
#include "activities/themed_pot_truck/Tijori_Matching_Pair.h"

#include "app/hud/activity_feedback.h"
#include "engine/audio/audio.h"

namespace zuvo {
namespace {

// Shared by the layout and the demonstration, so the line the hand draws looks like the child's
// own.
constexpr Colour lineColour{254, 88, 130};

const PairBoardLayout potLayout{.leftPictureX = 380,
                                .leftCircleX = 450,
                                .rightCircleX = 660,
                                .rightPictureX = 745,
                                .lineColour = lineColour,
                                .scrapingSound = true};

// The hand leads a line from the first card to its partner; the board opens four seconds after the tap.
const PairDemonstration potDemonstration{.markerWait = 2,
                                         .travel = 1.5,
                                         .ends = 4,
                                         .lineRadius = 8,
                                         .lineColour = lineColour,
                                         .hand = "Hand.png",
                                         .handFromTip = {20, -45},
                                         .handRotation = -50,
                                         .handAppears = 1.5};

// Each pair raises the bar at once.
constexpr ProgressStep pairStep{.wait = 0, .duration = 0.6};

}  // namespace

ScenePtr Tijori_Matching_Pair::createScene(const ActivityKey& key, Worksheet worksheet) {
    const ActivityData entry = ActivityData("tijori_MatchPair.plist")[key];
    return makeScene<Tijori_Matching_Pair>(std::move(worksheet),
                                           readPairs(entry, PairRecordEnd::fitsAndLabelSize));
}

Tijori_Matching_Pair::Tijori_Matching_Pair(Worksheet worksheet, const PairRecord& record)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "Tijori_Worksheet_MatchPair").z(50).slideGuideIn(660)),
      frame_(add<PotFrame>(*this, hud_, PotFrame::Style{},
                           ThemeFrame::Hooks{.boardOpened = [this] { capTapped(); }})) {
    // The board holds the game as a child node and game_ only points to it. The success reaction
    // reads game_ when a pair is found, after this assignment.
    game_ = &frame_.board().add<PairMatchGame>(
        frame_.board(), record, potLayout,
        ThemedReactions{.success =
                            [this] {
                                hud_.clapAfter(0);
                                frame_.showSuccess(pairStep, successShare(game_->pairs().size()));
                            },
                        .miss = [this] { missed(); },
                        .lastSuccess = [this] { frame_.showFinale(4); }});
    frame_.addSparkles();
    putInFrame(*this, frame_, *game_);
}

void Tijori_Matching_Pair::capTapped() {
    hud_.allInput(false);
    // The frame hid its pointing hand before calling this hook, so the demonstration's hand is the
    // one in sight. Its marker waits 2 s, past the 1.5 s the board takes to grow in.
    game_->demonstrate(potDemonstration, hud_.member(&StarCount::openAllInput));
    after(0.5, [] { audio::play("make a pair of correct answers.ogg"); });
}

void Tijori_Matching_Pair::missed() {
    hud_.countError();
    regret();
    hud_.sadAfter(0);
}

}  // namespace zuvo
