/*
 * Slides the settings panel between an open and a folded place, and runs its buttons. panelTravel_
 * holds both the distance and the direction of folding, so the same code serves the top and the
 * bottom edge. The foldIfOpen timer closes the panel when it is left alone; opening, Sound and
 * Hint set it anew, while folding and the buttons that leave the activity cancel it. Flags keep
 * the handle and the Sound button from starting a second pulse during the first.
 */
#include "app/hud/settings_panel.h"

#include "app/hud/instruction_label.h"
#include "app/hud/worksheet.h"
#include "app/navigation.h"
#include "app/pulse.h"
#include "app/shared_state/sound.h"
#include "engine/audio/audio.h"

namespace zuvo {
namespace {

constexpr Seconds briefLook = 2.0;
constexpr Seconds longLook = 5.7;
constexpr float handleReach = 70;  // from the panel's middle

void navigateToMainScreen() {
    navigation::toSyllabusCheck(AfterSyllabusCheck::subjectMap);
}

void navigateToLevelScreen() {
    navigation::toSyllabusCheck(AfterSyllabusCheck::topicChooser);
}

}  // namespace

SettingsPanel::SettingsPanel(InstructionLabel& instruction, const Worksheet& worksheet)
    : Sprite("Setting_Panal_panel.png"),
      instruction_(instruction),
      worksheet_(worksheet),
      settingsToggle_(addButton("Setting_Up.png", 311, &SettingsPanel::settingAction)),
      homeButton_(addButton("Setting_Panal_Home.png", 88, &SettingsPanel::homeAction)),
      levelsButton_(addButton("Setting_Panal_Levels.png", 199, &SettingsPanel::levelAction)),
      replayButton_(addButton("Setting_Panal_Replay.png", 311, &SettingsPanel::replayAction)),
      soundButton_(addButton("Setting_Panal_Speaker_ON.png", 423, &SettingsPanel::soundAction)),
      hintButton_(addButton("Setting_Panal_Hint.png", 535, &SettingsPanel::helpAction)) {
    at({200, 700}).anchor({0, 0.5});
    // The handle sits 70 below the panel's middle. Folded at the top, the middle is at 820, which
    // leaves the handle at 750.
    settingsToggle_.at({311, size().height / 2 - handleReach});
    showSoundSetting();
    after(briefLook, &SettingsPanel::foldIfOpen);
}

Button& SettingsPanel::addButton(const std::string& picture, float x, void (SettingsPanel::*action)()) {
    return add<Button>(picture, member(action)).at({x, size().height / 2}).z(100);
}

void SettingsPanel::moveToBottom() {
    // A negative travel folds downwards: from 70 to 70 - 110 = -40. The place set below is the
    // open one, so this belongs to set-up, before the first fold.
    panelTravel_ = -110;
    settingsToggle_.at({255, size().height / 2 + handleReach}).rotation(-180);
    at({200, 70});
}

void SettingsPanel::flyAway() {
    // A slide or the idle hop still under way would otherwise mix with the flight.
    stopActions();
    run(moveBy(0.5, {0, position().y > 512 ? 1000 : -1000}));
}

void SettingsPanel::settingAction() {
    if (togglePulsing_) return;
    playTapSound();
    settingsOpen_ ? foldSettings() : openSettings();
}

void SettingsPanel::openSettings() {
    settingsOpen_ = true;
    after(longLook, &SettingsPanel::foldIfOpen);
    // This comes before pulseToggle, whose last step clears togglePulsing_. Stopping that pulse
    // afterwards would leave the flag set and the handle deaf.
    settingsToggle_.stopActions();
    pulseToggle("Setting_Up.png");
    stopActions();
    // The idle hop may have been stopped in mid-air, so the slide starts from the exact folded
    // place: 820 - 120 = 700 at the top, -40 + 110 = 70 at the bottom.
    at({200, panelTravel_ > 0 ? 820 : -40});
    run(moveBy(0.5, {0, -panelTravel_}).eased(ease::backOut), [this] { enablePanelButtons(true); });
}

void SettingsPanel::foldSettings() {
    settingsOpen_ = false;
    cancel(&SettingsPanel::foldIfOpen);
    settingsToggle_.stopActions();
    pulseToggle("Setting_Down.png");
    enablePanelButtons(false);
    run(moveBy(0.5, {0, panelTravel_}).eased(ease::backOut), member(&SettingsPanel::idleEffect));
}

void SettingsPanel::pulseToggle(const std::string& picture) {
    togglePulsing_ = true;
    settingsToggle_.pictures(picture, picture).run(pulse(1.1), [this] { togglePulsing_ = false; });
}

void SettingsPanel::foldIfOpen() {
    // Sound stays enabled on a folded panel and sets this timer too. Without the test, the panel
    // would then travel a second time, further out.
    if (settingsOpen_) foldSettings();
}

void SettingsPanel::idleEffect() {
    // Two hops of 10 downwards in one second, then two seconds of rest, until openSettings or
    // flyAway stops them.
    run(forever(jumpBy(1.0, {0, 0}, -10, 2), delay(2.0)));
}

void SettingsPanel::enablePanelButtons(bool enabled) {
    // The handle is left out as well: it must take the tap that opens a folded panel.
    for (Button* button : {&homeButton_, &levelsButton_, &replayButton_, &hintButton_})
        button->enabled(enabled);
}

void SettingsPanel::homeAction() {
    enablePanelButtons(false);
    playTapSound();
    cancel(&SettingsPanel::foldIfOpen);
    homeButton_.run(pulse(), navigateToMainScreen);
}

void SettingsPanel::levelAction() {
    enablePanelButtons(false);
    audio::stopAllEffects();
    cancel(&SettingsPanel::foldIfOpen);
    // The tap sounds after the pulse, and so after stopAllEffects, which would cut it off.
    levelsButton_.run(pulse(), playTapSound, navigateToLevelScreen);
}

void SettingsPanel::replayAction() {
    playTapSound();
    cancel(&SettingsPanel::foldIfOpen);
    replayButton_.run(pulse(), member(&SettingsPanel::replayWorksheet));
}

// A play that no row opened has nothing to open again.
void SettingsPanel::replayWorksheet() {
    if (const auto number = worksheet_.number()) navigation::toWorksheetIfTimeLeft(*number);
}

void SettingsPanel::soundAction() {
    if (soundPulsing_) return;
    // The tap is played before the switch, so it still follows the old setting.
    playTapSound();
    after(briefLook, &SettingsPanel::foldIfOpen);
    soundPulsing_ = true;
    soundButton_.run(pulse(), [this] { soundPulsing_ = false; });
    switchSound(!soundIsOn());
    showSoundSetting();
}

void SettingsPanel::helpAction() {
    if (instruction_.showing()) return;
    playTapSound();
    after(briefLook, &SettingsPanel::foldIfOpen);
    hintButton_.run(pulse());
    instruction_.showAgain();
}

void SettingsPanel::showSoundSetting() {
    const std::string picture =
        soundIsOn() ? "Setting_Panal_Speaker_ON.png" : "Setting_Panal_Speaker_OFF.png";
    soundButton_.pictures(picture, picture);
}

}  // namespace zuvo
