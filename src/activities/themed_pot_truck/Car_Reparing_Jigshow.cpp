/*
 * Plays a jigsaw on the board of a TruckFrame. The game reports a piece dropped in place to
 * placed(), a wrong drop to missed(), and the last success to the frame's finale. The game and the
 * particle burst both need the frame's board, so they are made in the constructor's body, after
 * the frame.
 */
#include "activities/themed_pot_truck/Car_Reparing_Jigshow.h"

#include "app/hud/activity_feedback.h"

namespace zuvo {
namespace {

constexpr Seconds glide = 0.5;

}  // namespace

ScenePtr Car_Reparing_Jigshow::createScene(const ActivityKey& key, Worksheet worksheet) {
    return makeScene<Car_Reparing_Jigshow>(std::move(worksheet),
                                           readJigsawRecord(ActivityData("carReparing_Jigshow.plist")[key]));
}

Car_Reparing_Jigshow::Car_Reparing_Jigshow(Worksheet worksheet, const JigsawRecord& record)
    : worksheet_(std::move(worksheet)),
      hud_(
          add<StarCount>(*this, worksheet_, "Car_Reparing_Jigshow").z(100).slideGuideIn(670).hideCharacter()),
      frame_(add<TruckFrame>(*this, hud_,
                             TruckFrame::Style{.workshopFrom = -1024,
                                               .wirePanelAt = {793, 370},
                                               .panelAt = {315, 353},
                                               .panelScale = {1.12f, 1},
                                               .boardAfterBreakdown = 8.5,
                                               .voice = "solve the jigsaw puzzle.ogg",
                                               .repair = TruckFrame::Repair::levelAndFit})) {
    game_.emplace(frame_.board(), record,
                  JigsawGame::Look{.pictureAt = {280, 347},
                                   .drop = JigsawDrop::glideHome,
                                   .reach = 50,
                                   .piecesGrowIn = false,
                                   .revealWait = 0.5,
                                   .revealZ = 50,
                                   .liftedZ = 10,
                                   .settledZ = 2,
                                   .successAtDrop = true},
                  JigsawGame::Reactions{.success = member(&Car_Reparing_Jigshow::placed),
                                        .lastSuccess = [this] { frame_.showFinale(3.7); },
                                        .miss = [this] { missed(); }});
    // One emitter serves all drops: it stays stopped until placed() moves it and starts it again,
    // so the position given here is not where it bursts. Its z of 100 is above the highest in the
    // game's look, 50.
    burst_ = &frame_.board().add<Particles>("sparkles (1).plist").at({695, 305}).z(100).stop();
    frame_.addSparkles();
    putInFrame(*this, frame_, *game_);
}

// The sparkle bursts where the piece was let go; the praise waits for it to arrive.
void Car_Reparing_Jigshow::placed(Vec2 droppedAt) {
    // The burst is a child of the board, so droppedAt is taken in the board's coordinates.
    burst_->at(droppedAt).restart();
    after(glide, praiseAnswer);
}

void Car_Reparing_Jigshow::missed() {
    hud_.countError();
    regret();
}

}  // namespace zuvo
