/*
 * Builds a theatre on the activity's layer and plays its opening as a set of actions that all
 * start at one tap and are kept in step by their delays. The constructor, `addSlots` and
 * `addFront` put the nodes in place; `open` needs `addFront` to have run, since the curtains and
 * the title are null until then. `strikePose` serves both magicians on one timer, which `open`
 * stops and starts afresh so that no pose breaks into the walk. After the tap `closed_` stays
 * false, so the show opens once.
 */
#include "activities/common/magic_show_stage.h"

#include "app/shared_state/sound.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

// Used in two parents: for the board on the front stage, and in `open` for a burst on the
// activity, which therefore stays behind when the stage flies off.
constexpr Vec2 boardPlace{785, 300};

// The big magician's pose, the walking magician's, and what follows it.
struct MagicPose {
    // Both magicians are built from the same skeleton files, and the two names differ just for the
    // happy pose.
    const char* big;
    const char* walking;
    // Null where a row gives two names: `strikePose` then queues nothing after the pose.
    const char* rest = nullptr;
};
using PoseSet = std::array<MagicPose, 8>;

// `strikePose` draws from eight rows. A set with fewer would still compile, but its last rows
// would hold null names.
constexpr PoseSet oddOneOutPoses{{{"Down", "Down"},
                                  {"Happy", "Happy_EB"},
                                  {"Left", "Left"},
                                  {"Left_Cross_Down", "Left_Cross_Down"},
                                  {"Left_Cross_Up", "Left_Cross_Up"},
                                  {"Right", "Right"},
                                  {"Right_Cross_Down", "Right_Cross_Down"},
                                  {"Right_Cross_Up", "Right_Cross_Up"}}};
// Both right cross poses stand here twice, so each comes up two times in eight, and "Down" one
// time in eight.
constexpr PoseSet fillBlanksPoses{{{"Down", "Down", "Idle"},
                                   {"Left_Cross_Up", "Left_Cross_Up", "Idle_EB"},
                                   {"Right", "Right", "Idle"},
                                   {"Left_Cross_Down", "Left_Cross_Down", "Idle_EB"},
                                   {"Right_Cross_Down", "Right_Cross_Down", "Idle"},
                                   {"Right_Cross_Up", "Right_Cross_Up", "Idle_EB"},
                                   {"Right_Cross_Down", "Right_Cross_Down", "Idle"},
                                   {"Right_Cross_Up", "Right_Cross_Up", "Idle_EB"}}};
// Differs from the odd one out set in its third row alone, "Tap_3" in place of "Left".
constexpr PoseSet longShortPoses{{{"Down", "Down"},
                                  {"Happy", "Happy_EB"},
                                  {"Tap_3", "Tap_3"},
                                  {"Left_Cross_Down", "Left_Cross_Down"},
                                  {"Left_Cross_Up", "Left_Cross_Up"},
                                  {"Right", "Right"},
                                  {"Right_Cross_Down", "Right_Cross_Down"},
                                  {"Right_Cross_Up", "Right_Cross_Up"}}};

const PoseSet& posesOf(MagicPoses set) {
    switch (set) {
        case MagicPoses::fillBlanks: return fillBlanksPoses;
        case MagicPoses::longShort: return longShortPoses;
        // Leaves the switch for the return below, which also gives a value outside the enum a
        // valid set.
        case MagicPoses::oddOneOut: break;
    }
    return oddOneOutPoses;
}

Skeleton& magician(Node& parent, Vec2 at, float scale) {
    Skeleton& magician = parent.add<Skeleton>("Boy_Magica.json", "Boy_Magica.atlas").at(at).scale(scale);
    magician.loop("Idle");
    return magician;
}

}  // namespace

// `look` is moved into `look_` before the body runs, so the body must read `look_`.
MagicShowStage::MagicShowStage(Layer& activity, MagicShowLook look)
    : activity_(activity), look_(std::move(look)) {
    activity.add<Sprite>("magic_bg.png").at(frame::centre);
    // At 10 the stage hides what is added later beneath it: the slots at 1 and 2, the curtains at
    // 2 and the front curtain at 5.
    stage_ = &activity.add<Layer>().z(10);
    stage_->add<Sprite>("magic_bg.png").at({512, 355}).scale(1.4f);
    board_ = &stage_->add<Sprite>("magic_board.png").at(boardPlace).scale(0.8f);
    magician_ = &magician(*stage_, {250, 5}, 0.7f);
    hat_ = &stage_->add<Skeleton>("Cap.json", "Cap.atlas").at({725, 285}).scale(1.2f);
    hat_->loop("Tap_2");
    // A child of the activity and not of the stage, so `open` has to put it away itself.
    hand_ = &activity.add<Sprite>(look_.hand).at({710, 325}).anchor({0.75, 1}).rotation(-50).z(50);
    hand_->run(forever(fadeOut(1), fadeIn(1)));
    lightSpot_ =
        &activity.add<Sprite>("magic_anim_Light_Shadow.png").at({512, 215}).visible(look_.lightsShown);
    // Waits beyond the left edge until `open` sends it to `walkTarget`.
    walker_ = &magician(activity, {-200, 210}, 0.45f);
    // Anchored at its top end, so the rotation in `open` swings the lower end and the top stays
    // where it is.
    light_ = &activity.add<Sprite>("magic_anim_Light_01.png")
                  .at({512, 783})
                  .anchor({0.48f, 1})
                  .z(1)
                  .visible(look_.lightsShown);
    keepPosing(3);
}

// Tags follow the place in `xs`: three slots get 1000, 2000 and 3000. The hats start at scale 0,
// unseen until they are scaled up.
void MagicShowStage::addSlots(const std::vector<float>& xs) {
    constexpr float y = 290;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const float x = xs[i];
        Slot slot{
            .burst = &activity_.add<Particles>("donebig.plist").at({x, 365}).z(10).stop(),
            .board = &activity_.add<Sprite>("magic_board.png")
                          .at({x, y})
                          .scale(0.35f)
                          .tag(1000 * static_cast<int>(i + 1))
                          .z(1),
            .hat = &activity_.add<Skeleton>("Cap.json", "Cap.atlas").at({x - 20, y - 38}).scale(0).z(2)};
        slot.hat->loop("Tap_1");
        slots_.push_back(slot);
    }
}

void MagicShowStage::addFront() {
    activity_.add<Sprite>("magic_front_curtain.png").at(frame::centre).z(5);
    // Each curtain is anchored at its outer edge, so shrinking its width to 0 in `open` draws it
    // to its own side.
    leftCurtain_ = &activity_.add<Sprite>("magic_curtain.png").anchor({0, 0.5}).at({24, 446}).z(2);
    rightCurtain_ = &activity_.add<Sprite>("magic_curtain.png")
                         .anchor({1, 0.5})
                         .at({1000, 446})
                         .scale(1.05f, 1)
                         .flipX(true)
                         .z(2);
    sparkle_ = &activity_.add<Particles>("sparkles (1).plist").z(50).stop();
    // Starts above the screen, from where `open` drops it to the middle.
    title_ = &activity_.add<Label>(look_.title, look_.titleFont, look_.titleSize)
                  .colour({244, 187, 60})
                  .at({512, 1000})
                  .z(10);
}

bool MagicShowStage::open(Vec2 point) {
    // A later tap, or one beside the hat, returns before anything has changed.
    if (!closed_ || !hat_->covers(point)) return false;
    playTapSound();
    board_->opacity(254);
    closed_ = false;
    board_->stopActions();
    // Ends the endless fading before the hand is sent far off the screen.
    hand_->stopActions();
    hand_->at({10000, 10000});
    hat_->play("Tap_1");

    // Waits 1.5 s, shrinks for 0.5 s and flies left for 0.5 s, so it is gone 2.5 s after the tap.
    // That is also the default `titleWait`.
    stage_->run(delay(1.5), scaleTo(0.5, 0.25f).eased(ease::backIn),
                moveTo(0.5, {-1024, 0}).eased(ease::backOut));
    for (Sprite* curtain : {leftCurtain_, rightCurtain_})
        curtain->run(delay(look_.curtainWait), scaleTo(2.5, 0, 1));
    // With the defaults the title falls from 2.5 to 4 s, calls `titleLanded`, stays until 5 s and
    // is below the screen at 6.5 s.
    title_->run(
        delay(look_.titleWait), moveTo(1.5, {512, 384}).eased(ease::elasticOut(0.5)),
        [this] {
            if (look_.titleLanded) look_.titleLanded();
        },
        delay(look_.titleStays), moveTo(1.5, {512, -384}).eased(ease::elasticIn(0.5)), fadeOut(1.5));
    // Swings out from 8 to 9 s, holds for 1 s and is back at 13.25 s. The spot below has the same
    // delays and lengths, so a change to one must be made to both.
    light_->run(delay(8), together(rotateTo(1, 45), scaleTo(1, 1, 1.1f)), delay(1),
                together(scaleTo(3.25, 1), rotateTo(3.25, 0)));
    lightSpot_->run(delay(8), together(moveTo(1, {128, 215}), fadeTo(1, 0)), delay(1),
                    together(moveTo(3.25, {512, 215}), fadeTo(3.25, 255)));
    // A pose clears the tracks of both magicians, so one struck during the walk would end the
    // walking loop.
    stopPosing();
    walker_->clearTracks();
    walker_->loop("walk_Left_Side");
    walker_->run(delay(8), moveTo(5, look_.walkTarget));
    // The walk ends at 8 + 5 = 13 s, and the first pose follows half a second later, replacing the
    // walking loop.
    every(3.0, &MagicShowStage::strikePose, {.firstDelay = 13.5});
    activity_.add<Particles>("donelittle.plist").at(boardPlace).duration(1).z(10);
    if (look_.hint) run(delay(look_.hintAt), [this] { look_.hint(); });
    if (look_.listener) look_.listener(false);
    return true;
}

// While a cycle is pending the call does nothing: `wait` is ignored and the next pose comes when
// it was due.
void MagicShowStage::keepPosing(Seconds wait) {
    if (posing()) return;
    every(3.0, &MagicShowStage::strikePose, {.firstDelay = wait});
}

// Played once with nothing queued behind it; the pose cycle is left running.
void MagicShowStage::walkerRefuses() {
    walker_->clearTracks().play(randomInt(0, 1) == 1 ? "Sad_EB" : "Tap_2");
}

void MagicShowStage::strikePose() {
    // One draw serves both magicians, which keeps them in the same pose. The same row may come up
    // twice running.
    const auto& [big, walking, rest] = posesOf(look_.poses)[randomInt(1, 8) - 1];
    for (const auto& [skeleton, pose] : {std::pair{magician_, big}, std::pair{walker_, walking}}) {
        skeleton->clearTracks();
        skeleton->play(pose);
        if (rest) skeleton->thenLoop(rest);
    }
}

}  // namespace zuvo
