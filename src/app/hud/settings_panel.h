// The HUD's pull-down panel: Home, Levels, Replay, Sound and Hint. It shows for the first two seconds of
// an activity, then withdraws and leaves only its handle in sight.
#pragma once

#include "engine/ui/button.h"

namespace zuvo {

class InstructionLabel;
class Worksheet;

class SettingsPanel : public Sprite {
public:
    // Replay opens `worksheet` again.
    SettingsPanel(InstructionLabel& instruction, const Worksheet& worksheet);

    void moveToBottom();  // it then opens upwards
    void flyAway();

private:
    Button& addButton(const std::string& picture, float x, void (SettingsPanel::*action)());

    void settingAction();
    void openSettings();
    void foldSettings();
    void foldIfOpen();
    void pulseToggle(const std::string& picture);  // shows it with this picture
    void idleEffect();
    void enablePanelButtons(bool enabled);  // but the Sound button, which always works

    void homeAction();
    void levelAction();
    void replayAction();
    void replayWorksheet();
    void soundAction();
    void helpAction();
    void showSoundSetting();

    InstructionLabel& instruction_;
    const Worksheet& worksheet_;
    Button& settingsToggle_;
    Button& homeButton_;
    Button& levelsButton_;
    Button& replayButton_;
    Button& soundButton_;
    Button& hintButton_;
    int panelTravel_ = 120;  // upwards, when it closes
    bool settingsOpen_ = true;
    // A button ignores taps while its press pulses.
    bool togglePulsing_ = false;
    bool soundPulsing_ = false;
};

}  // namespace zuvo
