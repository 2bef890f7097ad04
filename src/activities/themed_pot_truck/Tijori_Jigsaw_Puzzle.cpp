#include "activities/themed_pot_truck/Tijori_Jigsaw_Puzzle.h"

#include <algorithm>

#include "app/hud/activity_feedback.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

constexpr Seconds lockAfterAPiece = 1.1;  // while the bar rises

}  // namespace

ScenePtr Tijori_Jigsaw_Puzzle::createScene(const ActivityKey& key, Worksheet worksheet) {
    return makeScene<Tijori_Jigsaw_Puzzle>(std::move(worksheet),
                                           readJigsawRecord(ActivityData("tijori_JigsawPuzzel.plist")[key]));
}

Tijori_Jigsaw_Puzzle::Tijori_Jigsaw_Puzzle(Worksheet worksheet, const JigsawRecord& record)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "Tijori_Worksheet_Jigshow").z(500).slideGuideIn(660)),
      frame_(add<PotFrame>(
          *this, hud_,
          PotFrame::Style{
              .panelScale = {1.2f, 1}, .progressSparkleAt = {920, 190}, .completeSparkleAt = {920, 425}},
          ThemeFrame::Hooks{.boardOpened = [this] { capTapped(); }})),
      record_(record) {
    // A piece is taken as the picture-book jigsaw takes it: the top one under the finger, in at once near
    // its place, back at once elsewhere.
    game_.emplace(frame_.board(), record,
                  JigsawGame::Look{.pictureAt = pictureAt,
                                   .drop = JigsawDrop::growInPlace,
                                   .reach = 45,
                                   .grab = JigsawGrab::highestNumbered,
                                   .heldPieceStaysHeld = false},
                  JigsawGame::Reactions{.success = member(&Tijori_Jigsaw_Puzzle::placed),
                                        .lastSuccess = [this] { frame_.showFinale(4); },
                                        .miss = [this] { missed(); }});
    placeSparkle_ = &frame_.board().add<Particles>("sparkles (1).plist").at({265, 420}).z(50).stop();
    frame_.addSparkles();
    putInFrame(*this, frame_, *game_);
}

// The hand carries the third piece, or the last of fewer, to the picture.
void Tijori_Jigsaw_Puzzle::capTapped() {
    hud_.allInput(false);
    after(0.5, [] { audio::play("Solve_the_Jigsaw_Puzzle.ogg"); });
    const Vec2 from = record_.slots.at(static_cast<std::size_t>(std::min(3, record_.pieceCount()) - 1));
    frame_.hand().run(delay(1.5), appear(), place(from), delay(0.5), moveTo(1.5, pictureAt), delay(0.5),
                      disappear(), hud_.member(&StarCount::openAllInput));
}

void Tijori_Jigsaw_Puzzle::placed(Vec2 place) {
    hud_.clapAfter(0.1);
    placeSparkle_->at(place).restart();
    praiseAnswer();
    hud_.allInput(false);
    frame_.showSuccess({.wait = 0.5, .duration = 0.6}, successShare(record_.places.size()));
    hud_.after(lockAfterAPiece, &StarCount::allInputThroughFinale);  // after the last too
}

// Every miss counts; the wrong-answer sound comes on one in four.
void Tijori_Jigsaw_Puzzle::missed() {
    hud_.countError();
    if (rng::arc4random() % 4 == 0) regret();
    hud_.sadAfter(0);
}

}  // namespace zuvo
