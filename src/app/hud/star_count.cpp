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

StarCount::StarCount(Layer& activity, Worksheet& worksheet, std::string instructionKey)
    : characterBox(add<Sprite>("CharacterBox.png").at({-200, 665}).z(50)),
      character(add<Skeleton>(chosenCharacter()).at({135, 45}).scale(0.6).z(500).loop("Idle_EB")),
      instructionLabel(add<InstructionLabel>()),
      doneMenu(add<Button>("Setting_Panal_Done.png", member(&StarCount::doneAction)).at({950, 700}).z(100)),
      worksheet_((worksheet.playOn(activity, std::move(instructionKey)), worksheet)),
      level_complete(add<LevelCompleted>(worksheet_)),
      settingsPanel(add<SettingsPanel>(instructionLabel, worksheet_)),
      boxGuide(addGuide(characterBox, {characterBox.size().width / 1.35, 0})) {
    level_complete.z(1000).hide();
    settingsPanel.z(90);
    doneMenu.hide().run(forever(scaleTo(0.4, 0.9), scaleTo(0.4, 1)));
    every(idleInterval, &StarCount::Quib_idleAnimation);
    after(0.5, &StarCount::instructionText);
    applySoundSetting();
}

StarCount& StarCount::Quib_LeftSide(int y) {
    characterBox.at({-200, y}).run(moveTo(0.5, {0, y}).eased(ease::backOut));
    return *this;
}

StarCount& StarCount::Boottom_Left_Pannal() {
    settingsPanel.moveToBottom();
    return Quib_LeftSide(40);
}

StarCount& StarCount::hideCharacter() {
    character.scale(0);
    return *this;
}

StarCount& StarCount::freePlay() {
    worksheet_.playFree();
    doneMenu.show();
    return *this;
}

void StarCount::instructionText() {
    instructionLabel.instructionText(worksheet().instructionKey);
}

void StarCount::doneAction() {
    clearErrors();
    tap_sound();
    doneMenu.enabled(false).run(pulse(), fadeTo(2.0, 50), member(&StarCount::star_display));
    full_paticle();
}

void StarCount::wrongAnswer(WrongSound sound) {
    countError();
    wrong_appriciation(sound);
}

void StarCount::allInputThroughFinale() {
    if (!completed_) worksheet_.openAllInputWhileFinishing();
}

void StarCount::finish(Seconds wait) {
    if (!worksheet_.finish()) return;
    if (wait <= 0) return call_level_complete();  // at once: in this frame, not through a timer in the next
    after(wait, &StarCount::call_level_complete);
}

void StarCount::call_level_complete() {
    worksheet_.finish();
    if (std::exchange(completed_, true)) return;
    worksheet_.allInput(false);
    input::confineTo(level_complete);  // many activities have a timer under way that switches input back on
    full_paticle();
    after(2.0, &StarCount::start_screen);
}

void StarCount::full_paticle() {
    add<Particles>("fallingstar.plist").at(frame::centre).z(1000).duration(1.5);
    settingsPanel.flyAway();
    for (Node* node : std::initializer_list<Node*>{&characterBox, &boxGuide}) {
        node->stopActions();
        node->run(moveBy(0.5, {-1000, 0}));
    }
}

void StarCount::start_screen() {
    input::setEnabled(true);
    cancelTimers();
    settingsPanel.cancelTimers();
    level_complete.callStarScreen();
}

void StarCount::ClapAnimation(Seconds wait) {
    after(wait, &StarCount::clap);
}

void StarCount::sadAnimation(Seconds wait) {
    after(wait, &StarCount::sad);
}

void StarCount::NoAnimation(Seconds wait) {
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
    Character_Animation(character, name, Loop::no);
}

void StarCount::idleAnimation() {
    callAnimation(character,
                  oneOf({"Down", "Full_Happy", "Happy_EB", "Left_Cross_Up", "Right", "Left",
                         "Left_Cross_Down", "Right_Cross_Up", "Right_Cross_Down", "Happy"}),
                  Loop::no);
}

void StarCount::Quib_idleAnimation() {
    callAnimation(boxGuide, oneOf({"Happy_EB", "Idle_EB", "Tap_1", "Tap_2", "Tap_3", "Tap_4"}), Loop::no);
}

void StarCount::Character_Animation(Skeleton& node, std::string_view name, Loop loop, bool skip) {
    if (!skip) callAnimation(node, name, loop);
    every(idleInterval, &StarCount::idleAnimation);
}

void StarCount::applyAnimation(Skeleton& node, const std::string& name, Seconds wait, Loop loop) {
    node.run(delay(wait), [&node, name, loop] { callAnimation(node, name, loop); });
}

void StarCount::callAnimation(Skeleton& node, std::string_view name, Loop loop) {
    node.clearTracks().play(name, loop);
}

float StarCount::rescaleImage(const Node& picture, float maxWidth, float maxHeight) {
    const auto [width, height] = picture.size();
    if (width > height) return maxWidth < width ? maxWidth / width : 1;
    return maxHeight < height ? maxHeight / height : 1;
}

}  // namespace zuvo
