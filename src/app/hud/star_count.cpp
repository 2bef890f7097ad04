/*
 * Assembles the HUD over an activity and leads the play to its star screen. An activity with a
 * goal calls finish, which closes the play and leads to completeNow at once or after a wait; the
 * Done button of free play goes to completeNow by itself. completeNow shuts off touches, lets the
 * stars rain and, two seconds later, has showStarScreen hand over to LevelCompleted. The finished
 * state lives in the worksheet, while completed_ marks that this last sequence has begun.
 */
#include "app/hud/star_count.h"

#include <utility>

#include "app/hud/level_completed.h"
#include "app/hud/settings_panel.h"
#include "app/pulse.h"
#include "app/shared_state/characters.h"
#include "app/shared_state/sound.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/particles/particles.h"

namespace zuvo {
namespace {

constexpr Seconds idleInterval = 3.0;

}  // namespace

// The comma expression for worksheet_ makes the worksheet learn its activity and key before the
// star screen and the settings panel are built on it. The members are references to child nodes,
// so their order here is also the order in which the nodes are added.
StarCount::StarCount(Layer& activity, Worksheet& worksheet, std::string instructionKey)
    : characterBox(add<Sprite>("CharacterBox.png").at({-200, 665}).z(50)),
      character(add<Skeleton>(chosenCharacter()).at({135, 45}).scale(0.6).z(500).loop("Idle_EB")),
      instructionLabel(add<InstructionLabel>()),
      doneButton(add<Button>("Setting_Panal_Done.png", member(&StarCount::doneAction)).at({950, 700}).z(100)),
      worksheet_((worksheet.playOn(activity, std::move(instructionKey)), worksheet)),
      starScreen_(add<LevelCompleted>(worksheet_)),
      settingsPanel(add<SettingsPanel>(instructionLabel, worksheet_)),
      boxGuide(addGuide(characterBox, {characterBox.size().width / 1.35, 0})) {
    starScreen_.z(1000).hide();
    settingsPanel.z(90);
    doneButton.hide().run(forever(scaleTo(0.4, 0.9), scaleTo(0.4, 1)));
    every(idleInterval, &StarCount::guideIdles);
    after(0.5, &StarCount::showInstruction);
    applySoundSetting();
}

StarCount& StarCount::slideGuideIn(int y) {
    // The box starts beyond the left edge, at x -200, and stays out of sight unless this is
    // called. panelsAtBottom calls it with a height of 40.
    characterBox.at({-200, y}).run(moveTo(0.5, {0, y}).eased(ease::backOut));
    return *this;
}

StarCount& StarCount::panelsAtBottom() {
    settingsPanel.moveToBottom();
    return slideGuideIn(40);
}

StarCount& StarCount::hideCharacter() {
    character.scale(0);
    return *this;
}

StarCount& StarCount::freePlay() {
    worksheet_.playFree();
    doneButton.show();
    return *this;
}

void StarCount::showInstruction() {
    instructionLabel.showInstruction(worksheet().instructionKey);
}

void StarCount::doneAction() {
    // With the errors cleared, the star screen shows starsFor(0) = 5 stars, though free play is
    // recorded without any.
    clearErrors();
    playTapSound();
    // Disabled at once, so that a second tap cannot start the ending again during the two-second
    // fade.
    doneButton.enabled(false).run(pulse(), fadeTo(2.0, 50), member(&StarCount::completeNow));
    rainStars();
}

void StarCount::wrongAnswer(WrongSound sound) {
    countError();
    regret(sound);
}

void StarCount::allInputThroughFinale() {
    // Once completeNow has begun, touches belong to the star screen, and the gate stays as it set
    // it.
    if (!completed_) worksheet_.openAllInputWhileFinishing();
}

void StarCount::finish(Seconds wait) {
    // A repeated call ends here, so it neither restarts the wait nor shortens it.
    if (!worksheet_.finish()) return;
    if (wait <= 0) return completeNow();  // at once: in this frame, not through a timer in the next
    after(wait, &StarCount::completeNow);
}

void StarCount::completeNow() {
    // Does nothing after finish(), but the Done button arrives here without it, and the play must
    // be closed on that way too.
    worksheet_.finish();
    if (std::exchange(completed_, true)) return;
    worksheet_.allInput(false);
    input::confineTo(starScreen_);  // many activities have a timer under way that switches input back on
    rainStars();
    after(2.0, &StarCount::showStarScreen);
}

void StarCount::rainStars() {
    add<Particles>("fallingstar.plist").at(frame::centre).z(1000).duration(1.5);
    settingsPanel.flyAway();
    // The list type is spelled out because a Sprite pointer and a Skeleton pointer have no common
    // type to deduce.
    for (Node* node : std::initializer_list<Node*>{&characterBox, &boxGuide}) {
        node->stopActions();
        node->run(moveBy(0.5, {-1000, 0}));
    }
}

void StarCount::showStarScreen() {
    // This goes straight to the input switch: the worksheet's allInput refuses to open once the
    // play is finished.
    input::setEnabled(true);
    // Ends the idle moves and other timers of the HUD. The settings panel keeps its own, such as
    // its folding, and needs its own call.
    cancelTimers();
    settingsPanel.cancelTimers();
    starScreen_.callStarScreen();
}

void StarCount::clapAfter(Seconds wait) {
    after(wait, &StarCount::clap);
}

void StarCount::sadAfter(Seconds wait) {
    after(wait, &StarCount::sad);
}

void StarCount::shakeHeadAfter(Seconds wait) {
    after(wait, &StarCount::No);
}

void StarCount::clap() {
    gesture(oneOf({"Tap_11_Clap", "Happy", "Tap_1_jump"}));
}

void StarCount::sad() {
    gesture(oneOf({"Sad_EB", "Tap_3_No", "Tap_4_Angry"}));
}

void StarCount::No() {
    gesture(rng::odd() ? "Tap_3_No" : "Sad");
}

void StarCount::gesture(std::string_view name) {
    gestureThenIdle(character, name, Loop::no);
}

void StarCount::idleAnimation() {
    playNow(character,
                  oneOf({"Down", "Full_Happy", "Happy_EB", "Left_Cross_Up", "Right", "Left",
                         "Left_Cross_Down", "Right_Cross_Up", "Right_Cross_Down", "Happy"}),
                  Loop::no);
}

void StarCount::guideIdles() {
    playNow(boxGuide, oneOf({"Happy_EB", "Idle_EB", "Tap_1", "Tap_2", "Tap_3", "Tap_4"}), Loop::no);
}

void StarCount::gestureThenIdle(Skeleton& node, std::string_view name, Loop loop, bool skip) {
    // With skip, the node keeps its present animation and only the idle timer is set. The idle
    // moves are played by character, whichever node was passed.
    if (!skip) playNow(node, name, loop);
    every(idleInterval, &StarCount::idleAnimation);
}

void StarCount::playAfter(Skeleton& node, const std::string& name, Seconds wait, Loop loop) {
    // The name is copied into the action, since the caller's string may be gone when the wait is
    // over.
    node.run(delay(wait), [&node, name, loop] { playNow(node, name, loop); });
}

void StarCount::playNow(Skeleton& node, std::string_view name, Loop loop) {
    // Clearing the tracks drops what is playing or queued, so the new animation starts without
    // waiting.
    node.clearTracks().play(name, loop);
}

float StarCount::scaleToFit(const Node& picture, float maxWidth, float maxHeight) {
    const auto [width, height] = picture.size();
    // Only the longer side is measured: a 400 by 300 picture with a maxWidth of 200 gets 0.5,
    // whatever maxHeight is. A square goes by its height.
    if (width > height) return maxWidth < width ? maxWidth / width : 1;
    return maxHeight < height ? maxHeight / height : 1;
}

}  // namespace zuvo
