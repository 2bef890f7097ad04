/*
 * Takes the player from a closed pot to a game board and out again, with a row of flags that
 * record the stage reached. A touch enters at letsThrough, which offers it to the pot, then to the
 * close-up, and lets it reach the game only while the board stands. The game reports back through
 * showSuccess and showFinale, and the frame calls the hooks as the stages pass. addSparkles must
 * have run before the first success, since the bar's actions use the emitters it creates.
 */
#include "activities/themed_pot_truck/pot_frame.h"

#include <fmt/core.h>

#include "app/hud/activity_feedback.h"
#include "engine/action/ease.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

constexpr int chocolateCount = 400;
constexpr Vec2 potAt{412, 194};

}  // namespace

// The members that are references must be bound here, so the comma expressions add several
// sprites, back to front, and keep the last one.
PotFrame::PotFrame(Layer& activity, StarCount& hud, Style style, Hooks hooks)
    : activity_(activity),
      hud_(hud),
      style_(std::move(style)),
      hooks_(std::move(hooks)),
      potBack_((activity.add<Sprite>("Memory_Match_4.png").at(frame::centre),
                activity.add<Sprite>("Memory_Match_4_Matalu_Back.png").at(potAt).z(2))),
      potCap_((activity.add<Sprite>("Memory_Match_4_Matalu_Front.png").at(potAt).z(2),
               activity.add<Sprite>("Memory_Match_4_Matalu_cap.png").at({415, 287}).z(2))),
      hand_(activity.add<Sprite>("Hand.png").at(style_.handAtStart).z(50).rotation(-50)),
      darkScreen_(activity.add<Sprite>("black_screen.png").at(frame::centre).z(3).scale(0)),
      popup_(activity.add<Sprite>("Right_Down_Panal.png").at(frame::centre).z(3).scale(0)),
      board_(activity.add<Layer>().z(10).scale(0)),
      bar_(
          (board_.add<Sprite>("Panal.png").at(style_.panelAt).scale(style_.panelScale.x, style_.panelScale.y),
           board_.add<Sprite>("Memory_Match_4_Progress_Panal_Behind.png").at({945, 325}),
           board_.add<ProgressBar>("Memory_Match_4_Progress_Panal_Green_road.png", Vec2{0.5, 0}, Vec2{0, 1})
               .at({945, 325}))) {
    hand_.drawWithinHalfAPixel().run(forever(scaleTo(0.5, 0.9f), scaleTo(0.5, 1)));
    const Vec2 middle{popup_.size().width / 2, popup_.size().height / 2};
    popupPot_ = &popup_.add<Sprite>("Memory_Match_4_Matalu_Back.png").at(middle).z(2);
    popup_.add<Sprite>("Memory_Match_4_Matalu_cap.png").at(middle + Vec2{0, 100}).z(2);
    board_.add<Sprite>("Memory_Match_4_Progress_Button.png").at({945, 122});
    if (!style_.panelCover.empty()) {
        // Laid over the panel, under the game's nodes, which come after the bar.
        board_.add<Sprite>(style_.panelCover).at(style_.panelAt);
    }
}

void PotFrame::addSparkles() {
    progressSparkle_ = &board_.add<Particles>("sparkles (1).plist").at(style_.progressSparkleAt).z(50).stop();
    completeSparkle_ = &board_.add<Particles>("sparkles (1).plist").at(style_.completeSparkleAt).z(50).stop();
}

bool PotFrame::letsThrough(Vec2 point) {
    // A tap that opens something is used up here. The pot is asked first and ends the test if it
    // takes the tap, so one touch cannot open both.
    if (openPot(point) || openCap(point)) return false;
    return boardStands();
}

bool PotFrame::openPot(Vec2 point) {
    if (potTapped_ || !potBack_.box().contains(point)) return false;
    potTapped_ = true;
    audio::play("Tap Button.ogg");
    hand_.hide().at(style_.handAfterPotTap).run(delay(1.5), appear());
    darkScreen_.run(delay(0.2), scaleTo(0.8, 1).eased(ease::backOut));
    popup_.run(
        delay(0.2), [this] { closeUpShown_ = true; }, scaleTo(0.8, 1).eased(ease::backOut));
    if (hooks_.opened) hooks_.opened();
    return true;
}

// The close-up answers only while it stands between the two taps.
bool PotFrame::openCap(Vec2 point) {
    if (!closeUpShown_ || capTapped_) return false;
    // The pot is a child of the popup, so the point has to be brought into the popup's coordinates
    // before the box test.
    if (!popupPot_->box().contains(popup_.toLocal(point))) return false;
    capTapped_ = true;
    audio::play("Tap Button.ogg");
    // Ends the pulse and also the appearance still pending from openPot: a tap 1 s after the first
    // would otherwise see the hand come back at 1.5 s, over the growing board.
    hand_.stopActions();
    hand_.hide();
    popup_.run(delay(0.4), scaleTo(0.6, 0));
    board_.run(delay(0.6), scaleTo(0.9, 1).eased(ease::backOut), [this] { boardStands_ = true; });
    if (hooks_.boardOpened) hooks_.boardOpened();
    return true;
}

void PotFrame::showSuccess(const ProgressStep& step, float share) {
    // Fixed at the call, before the wait: with the bar at 40 percent, a share of 10 aims for 50.
    const float target = bar_.percentage() + share;
    bar_.run(
        delay(step.wait), [this] { progressSparkle_->restart(); }, progressTo(step.duration, target),
        member(&PotFrame::fillBarToTheTop));
}

void PotFrame::fillBarToTheTop() {
    // Shares that add up to slightly under 100 still end on a full bar. Exactly 90 does not count,
    // so a bar rising from 0 in steps of 10 rests there after the ninth and is completed by the
    // tenth.
    if (bar_.percentage() <= 90) return;
    bar_.percentage(100);
    completeSparkle_->restart();
}

void PotFrame::showFinale(Seconds wait) {
    after(wait, &PotFrame::boardGone);
    board_.run(
        delay(wait), [this] { boardStands_ = false; }, scaleTo(1, 0).eased(ease::backIn));
    darkScreen_.run(delay(wait), scaleTo(1, 0).eased(ease::backIn));
    // With a wait of 4 s the board shrinks from 4 to 5 s and the chocolates start at 5 s, as does
    // the finish. chocolatesAfter is a constant, so another wait would pull them apart.
    hud_.finish(chocolatesAfter);
}

void PotFrame::boardGone() {
    hand_.hide();
    if (hooks_.closed) hooks_.closed();
    after(1.0, &PotFrame::pourChocolates);
}

// The lid is gone and the chocolates jump out, the even ones to the left and the odd ones to the right.
void PotFrame::pourChocolates() {
    potCap_.scale(0);
    constexpr double span = 2147483648.0;
    for (int index = 0; index < chocolateCount; ++index) {
        const std::string file = fmt::format("Chocolate_{}.png", randomInt(1, 4));
        Sprite& chocolate = activity_.add<Sprite>(file)
                                .at({static_cast<float>(randomInt(350, 470)), style_.chocolatesFrom})
                                .scale(0)
                                .z(50);
        // Provided rand stays below span, flight and wait lie between 0.5 and 1.5 s, and the size
        // between 0.5 and about 1.05.
        const Seconds flight = rng::rand() / span + 0.5;
        const float size = static_cast<float>(rng::rand() / 3904515840.0 + 0.5);
        const Seconds wait = rng::rand() / span + 0.5;
        const float angle = static_cast<float>(randomInt(600, 720));
        const bool left = index % 2 == 0;
        // The drop of 400 to 500 exceeds the starting height: from 250, a chocolate lands between
        // -150 and -250.
        const Vec2 by{static_cast<float>(left ? randomInt(-300, 0) : randomInt(0, 350)),
                      static_cast<float>(randomInt(-500, -400))};
        const float height = static_cast<float>(left ? randomInt(180, 600) : randomInt(200, 600));
        const Action flying =
            together(scaleTo(flight, size), rotateTo(flight, angle), jumpBy(flight, by, height, 1));
        if (left) {
            chocolate.run(
                delay(wait), [&chocolate] { chocolate.scale(0.2f); }, flying);
        } else {
            chocolate.run(delay(wait), flying);
        }
        ++chocolates_;
    }
}

}  // namespace zuvo
