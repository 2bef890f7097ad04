// The HUD that lies over every activity: the guide in its box, the settings panel, the instruction, the
// Done button of free play, the child's companion as a mascot, and the way to the star screen.
// Building it starts the count of wrong answers and of seconds afresh.
#pragma once

#include "app/hud/instruction_label.h"
#include "engine/scene/layer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/button.h"

namespace zuvo {

class LevelCompleted;
class SettingsPanel;

class StarCount : public Chainable<StarCount, Layer> {
public:
    StarCount();

    // ---- Set-up: `add<StarCount>().z(1000).Quib_LeftSide(670).hideCharacter()`

    StarCount& Quib_LeftSide(int y);   // slides the guide's box in at the left edge
    StarCount& Boottom_Left_Pannal();  // box and panel at the bottom edge
    StarCount& hideCharacter();
    StarCount& freePlay();  // no goal: the Done button ends the worksheet

    // ---- The end

    // From here on the activity receives no touch, and in two seconds the star screen shows. Only the first
    // call counts.
    void call_level_complete();
    void star_display() { call_level_complete(); }

    // The same after a while, so that the last answer's feedback can play.
    void call_star(Seconds wait);

    void full_paticle();  // the falling stars alone; panel and box leave

    // ---- The mascot's gestures. After the first, it goes on with small ones of its own.

    void ClapAnimation(Seconds wait);
    void sadAnimation(Seconds wait);
    void NoAnimation(Seconds wait);

    // ---- Any skeleton

    void Character_Animation(Skeleton& node, std::string_view name, Loop loop, bool skip = false);
    static void applyAnimation(Skeleton& node, const std::string& name, Seconds wait, Loop loop);
    static void callAnimation(Skeleton& node, std::string_view name, Loop loop);

    // The scale that fits a picture's longer side into a box, without enlarging it.
    static float rescaleImage(const Node& picture, float maxWidth, float maxHeight);

    // Parts that an activity may move, scale or hide.
    Sprite& characterBox;
    Skeleton& character;
    InstructionLabel& instructionLabel;
    Button& doneMenu;

private:
    void doneAction();
    void start_screen();
    void instructionText();

    void Quib_idleAnimation();
    void idleAnimation();
    void clap();
    void sad();
    void No();
    void gesture(std::string_view name);

    LevelCompleted& level_complete;
    SettingsPanel& settingsPanel;
    Skeleton& boxGuide;
    bool completed_ = false;
};

}  // namespace zuvo
