/*
 * Carries a themed game from a locked door to the companion's walk inside. `flyIn` has to come
 * first: it makes the companion, whose landing leads to the touches being opened through a hook.
 * Taps then arrive by `letsThrough`, where flags decide whether door, handle or game may answer.
 * The activity calls `showFinale` after the last success to bring the handle back, and once it is
 * turned, timers run the walk, the door and the end of the worksheet.
 */
#include "activities/themed_road_house/house_frame.h"

#include <fmt/core.h>

#include <array>

#include "activities/common/entrance.h"
#include "activities/common/flying_birds.h"
#include "app/drifting_clouds.h"
#include "app/shared_state/characters.h"
#include "engine/render/clipping_node.h"

namespace zuvo {
namespace {

constexpr Vec2 doorPlace{813, 319};
constexpr Vec2 panelPlace{274, 340};
// The order matters: `turnGears` turns the first two one way and the rest the other, and the
// picture numbers follow it from 1.
constexpr std::array<Vec2, 4> gearPlaces{{{873, 484}, {820, 398}, {804, 295}, {905, 271}}};

Action pulseAcross() {
    return forever(scaleTo(0.5, 1.02f, 1), scaleTo(0.5, 1, 1));
}

}  // namespace

HouseFrame::HouseFrame(Layer& activity, StarCount& hud, int boardZ, Hooks hooks, Panel panel, Finale times)
    : activity_(activity),
      hud_(hud),
      hooks_(std::move(hooks)),
      times_(times),
      door_(addScenery(activity)),
      hintHand_(activity.add<Sprite>("tuvina_Hand.png").at({783, 300}).rotation(-45).z(10)),
      board_(activity.add<Layer>().scale(0).z(boardZ)),
      closeUp_(activity.add<Layer>().scale(0).z(8)),
      bar_(board_.add<ProgressBar>("Memory_Match_4_Progress_Panal_Green_road.png", Vec2{0.5, 0}, Vec2{0, 1})),
      fallingStars_(activity.add<Particles>("fallingstar.plist").at({512, 384}).z(50).stop()),
      barSparkles_(activity.add<Particles>("sparkles (1).plist").at({609, 86}).z(50).stop()),
      lockKey_(board_.add<Sprite>("lock_key.png").at({613, 82}).z(1)) {
    door_.drawWithinHalfAPixel().run(pulseAcross());
    hintHand_.drawWithinHalfAPixel().run(forever(scaleTo(0.5, 0.9f), scaleTo(0.5, 1)));
    addBoardFurniture(panel);
}

// Static because it runs in the initialiser list to give `door_`, before members such as `board_`
// exist. The door at z 2 lies behind the front picture at z 3.
Sprite& HouseFrame::addScenery(Layer& activity) {
    activity.add<Sprite>("house_Jigsaw_Puzzle_BG.png").at(frame::centre).z(1);
    activity.add<Sprite>("Memory_Match_3_background.png").at({512, 245}).z(3);
    activity.add<DriftingClouds>("car_rep_step1_cloud1.png").z(2);
    activity.add<FlyingBirds>(std::array<Vec2, 3>{{{1174, 700}, {1224, 675}, {1274, 720}}}).z(2);
    activity.add<Sprite>("Door-BG.png").at(doorPlace).z(2);
    return activity.add<Sprite>("Memory_Match_3_Close.png").at(doorPlace).z(2);
}

void HouseFrame::addBoardFurniture(Panel panel) {
    if (panel != Panel::cardFrame) board_.add<Sprite>("black_screen.png").at(frame::centre).z(-1);
    if (panel == Panel::dimmedWhole) {
        board_.add<Sprite>("Panal.png").at(panelPlace).z(-1);
    } else {
        addPanelWithPane();
    }
    if (panel == Panel::cardFrame) board_.add<Sprite>("Panal_UP.png").at(panelPlace).z(-1);
    board_.add<Sprite>("Memory_Match_4_Progress_Panal_Behind.png").at({609, 296}).z(-1);
    bar_.at({609, 296});
    board_.add<Sprite>("Memory_Match_4_Progress_Button.png").at({613, 82});
    board_.add<Sprite>("Panal.png").at({838, 353}).scale(0.65f).z(1);
    for (std::size_t gear = 0; gear < gearPlaces.size(); ++gear) {
        gears_.push_back(&board_.add<Sprite>(fmt::format("Memory_Match_3_Gair_{}.png", gear + 1))
                              .at(gearPlaces[gear])
                              .z(20));
    }
}

// The companion stands before the panel's lower left corner: there the panel is cut away and a glass pane
// lies in its place, through which the companion shows.
void HouseFrame::addPanelWithPane() {
    // Inverted, the clip draws the panel everywhere but under the stencil. The threshold keeps
    // nearly transparent pixels of the pane's picture from cutting, and the shared `panelPlace`
    // makes hole and pane meet.
    auto& panel = board_.add<ClippingNode>().inverted(true).alphaThreshold(0.05f).z(-1);
    panel.stencil().add<Sprite>("house_board_pane.png").at(panelPlace);
    panel.add<Sprite>("Panal.png").at(panelPlace);
    board_.add<Sprite>("house_board_pane.png").at(panelPlace).z(-1);
}

void HouseFrame::flyIn() {
    // The negative x scale mirrors the companion for the flight to the left; the landing makes it
    // positive again. `character_` is null until here, and the later walk relies on it.
    character_ = &activity_.add<Skeleton>(chosenCharacter()).at({1012, 554}).scale(-0.35f, 0.35f).z(4);
    flyAcross(*character_, {-10, 554}, member(&HouseFrame::settleBeforeTheHouse));
}

void HouseFrame::settleBeforeTheHouse() {
    land(*character_, {78, -20}, {0.55f, 0.55f}).thenLoop("Side_Idle");
    // `touchesOpen` is called without a test, so the activity must give it; `opened` and `won` may
    // be left empty.
    after(2.0, [this] { hooks_.touchesOpen(); });
}

// Offers the tap to handle and door, whose own flags let each answer once. The tap that opens the
// door does not reach the game, as `boardStands_` turns true 3.5 s later.
bool HouseFrame::letsThrough(Vec2 point) {
    turnHandle(point);
    openTheDoor(point);
    return boardStands_;
}

bool HouseFrame::turnHandle(Vec2 point) {
    // The close-up also stands briefly after the door tap, from 1.5 s to 2 s, so `won` is what
    // holds the handle still before the game. Where that hook is empty, the close-up alone
    // decides.
    if (!closeUpStands_ || (hooks_.won && !hooks_.won()) || !handle_ || handleTurned_) return false;
    if (!handle_->box().contains(point)) return false;
    handleTurned_ = true;
    audio::play("Tap Button.ogg");
    handle_->run(rotateTo(1, -50));
    closeUp_.run(
        delay(2), [this] { closeUpStands_ = false; }, scaleTo(0.2, 0));
    door_.stopActions();
    // The close-up is gone at 2.2 s and the walk begins: 2.2 + 5.1 = 7.3 s to the turn inward, and
    // 3 s more to its end at 10.3 s. `companionGone` has to follow `doorOpens`, since it puts the
    // closed door back, and both fit before `finale` at 11 s.
    after(2.2, &HouseFrame::walkToTheDoor);
    after(times_.doorOpens, &HouseFrame::openDoorWide);
    after(times_.companionGone, &HouseFrame::disappearInside);
    hintHand_.hide();
    hud_.finish(finale);
    return true;
}

bool HouseFrame::openTheDoor(Vec2 point) {
    if (doorTapped_ || !door_.box().contains(point)) return false;
    doorTapped_ = true;
    door_.stopActions();
    showDoorCloseUp();
    // Runs beside the sequence that grows the close-up, which ends at 0.5 + 1 = 1.5 s. The view
    // holds for half a second and vanishes at once, and the board grows from 3 s.
    closeUp_.run(
        delay(2), [this] { closeUpStands_ = false; }, scaleTo(0, 0));
    board_.run(delay(3), scaleTo(0.5, 1).eased(ease::backOut), [this] { boardStands_ = true; });
    hintHand_.hide();
    audio::play("Tap Button.ogg");
    if (hooks_.opened) hooks_.opened();
    return true;
}

void HouseFrame::showDoorCloseUp() {
    closeUp_.add<Sprite>("black_screen.png").at(frame::centre).z(8);
    closeUp_.add<Sprite>("Memory_Match_3_Door_Zoom.png").at({529, 378}).z(9);
    handle_ =
        &closeUp_.add<Sprite>("Memory_Match_3_Door_Handle.png").anchor({0.33f, 0.7f}).at({570, 360}).z(9);
    closeUp_.run(delay(0.5), scaleTo(1, 1).eased(ease::backOut), [this] { closeUpStands_ = true; });
}

void HouseFrame::turnGears() {
    for (std::size_t gear = 0; gear < gears_.size(); ++gear)
        gears_[gear]->run(rotateBy(1, gear < 2 ? 180 : -180));
}

void HouseFrame::hopKey(Seconds wait) {
    lockKey_.run(delay(wait), jumpBy(0.3, {}, 40, 1), jumpBy(0.3, {}, 25, 1), jumpBy(0.3, {}, 15, 1),
                 jumpBy(0.3, {}, 5, 1));
}

void HouseFrame::showSuccess(const ProgressStep& step, float share) {
    const float target = bar_.percentage() + share;
    const auto sparkle = [this] { barSparkles_.restart(); };
    // The flag is copied because `step` is a reference, which may be to a temporary, and the
    // action runs after the call has returned.
    const auto top = [this, withStars = step.flourish] { fillBarToTheTop(withStars); };
    if (step.wait > 0) {
        bar_.run(delay(step.wait), sparkle, progressTo(step.duration, target), top);
    } else {
        bar_.run(sparkle, progressTo(step.duration, target), top);
    }
    if (step.flourish) hopKey();
    turnGears();
}

void HouseFrame::fillBarToTheTop(bool withStars) {
    // Runs after each filling. At 90 the bar stays as it is; at 91 it jumps to 100, so shares that
    // add up a little short still end in a full bar.
    if (bar_.percentage() <= 90) return;
    bar_.percentage(100);
    if (withStars) fallingStars_.restart();
    turnGears();
}

void HouseFrame::showFinale(Seconds wait) {
    after(wait, &HouseFrame::showHandle);
}

void HouseFrame::putAwayBoard(Seconds wait, Action away) {
    board_.run(
        delay(wait), [this] { boardStands_ = false; }, std::move(away));
}

void HouseFrame::showHandle() {
    boardStands_ = false;
    // After the memory cards nothing else has put the board away, and at z 10 it would cover the
    // close-up at z 8.
    board_.scale(0);
    closeUpStands_ = true;
    closeUp_.scale(1);
    hintHand_.show().at({575, 335});
}

void HouseFrame::walkToTheDoor() {
    character_->clearTracks().timeScale(0.7f).play("Side_Walk_1").thenLoop("Side_Walk_2");
    character_->run(moveTo(5, {760, -20}));
    // The steps die with the scene, whichever way it ends.
    footsteps_ = audio::loop("foot step on road.ogg", lifetime());
    // The extra 0.1 s lets the 5 s move end before `walkInside` starts another on the same
    // companion.
    after(5.1, &HouseFrame::walkInside);
}

void HouseFrame::walkInside() {
    character_->clearTracks().play("Back_Walk_1").thenLoop("Back_Walk_2");
    character_->run(together(moveTo(3, {780, 100}), scaleTo(3, 0.4f)));
}

void HouseFrame::openDoorWide() {
    fallingStars_.restart();
    audio::play("opendoor.ogg");
    door_.picture("Memory_Match_3_Open.png");
}

void HouseFrame::disappearInside() {
    audio::stop(footsteps_);
    character_->hide();
    door_.picture("Memory_Match_3_Close.png");
}

}  // namespace zuvo
