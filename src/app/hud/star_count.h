// The HUD that lies over every activity: the guide in its box, the settings panel, the instruction, the
// Done button of free play, the child's companion as a mascot, and the way to the star screen.
// The activity holds it, and through it alone counts wrong answers, switches touches and ends: it shows and
// acts on the activity's `Worksheet`.
#pragma once

#include "app/hud/activity_feedback.h"
#include "app/hud/instruction_label.h"
#include "app/hud/worksheet.h"
#include "engine/scene/layer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/button.h"

namespace zuvo {

class LevelCompleted;
class SettingsPanel;

class StarCount : public Chainable<StarCount, Layer> {
public:
    // `hud_(add<StarCount>(*this, worksheet_, "ballon_worksheet").z(1000).slideGuideIn(670))`: the activity
    // that it lies over, the worksheet that it plays, and the activity's key in "instructions.plist".
    StarCount(Layer& activity, Worksheet& worksheet, std::string instructionKey);

    // ---- Set-up

    StarCount& slideGuideIn(int y);  // slides the guide's box in at the left edge
    StarCount& panelsAtBottom();     // box and panel at the bottom edge
    StarCount& hideCharacter();
    StarCount& freePlay();  // no goal: the Done button ends the worksheet

    // ---- The running worksheet

    const WorksheetRun& worksheet() const { return worksheet_.progress(); }
    int errors() const { return worksheet().errors; }
    int seconds() const { return worksheet().seconds; }

    // A wrong answer, which costs stars; with its sound, or without where the activity plays none or its own.
    // Once the activity is finished, nothing counts.
    void wrongAnswer(WrongSound sound = WrongSound::any);
    void countError() { worksheet_.countError(); }
    void clearErrors() { worksheet_.clearErrors(); }
    void copyErrors(int count) { worksheet_.copyErrors(count); }  // for an activity that keeps its own count

    // A timer of the play, kept by `node` under `operation`, that finishing cancels.
    void endsWithPlay(Node& node, Operation operation) { worksheet_.endsWithPlay(node, operation); }

    // ---- The two touch holds. Once the activity is finished, neither opens again.

    // The global gate: nothing in the scene, the HUD included, hears a touch. It opens again when the
    // activity is gone.
    void allInput(bool on) { worksheet_.allInput(on); }
    void ownListener(bool on) { worksheet_.ownListener(on); }  // the activity's listener alone

    // Each opens its hold, as a named timer of the HUD's: `hud_.after(1.0, &StarCount::openOwnListener)`.
    // Setting it again restarts it, and `hud_.cancel(&StarCount::openOwnListener)` drops it.
    void openAllInput() { allInput(true); }
    void openOwnListener() { ownListener(true); }

    // The global gate on again where an activity opens it in its finale too: after `finish` the activity's
    // listener hears nothing, so this gives Home, Levels and the settings tab back to the child until the
    // star screen's sequence begins. Before `finish` it is `allInput(true)`. Also a named timer.
    void allInputThroughFinale();

    // ---- The end

    // The goal is reached: from now on the activity's listener hears nothing, its hint voices are silent, no
    // touch hold opens and no error counts, while what it started for its ending goes on. After `wait`, the
    // star screen's sequence begins; with no wait, in this very frame. Only the first call counts.
    void finish(Seconds wait);
    bool finished() const { return worksheet_.finished(); }

    // The star screen's sequence: from here on nothing but the star screen receives a touch, and in two
    // seconds it shows. Only the first call counts.
    void completeNow();

    void rainStars();  // the falling stars alone; panel and box leave

    // ---- The mascot's gestures. After the first, it goes on with small ones of its own.

    void clapAfter(Seconds wait);
    void sadAfter(Seconds wait);
    void shakeHeadAfter(Seconds wait);

    // ---- Any skeleton

    void gestureThenIdle(Skeleton& node, std::string_view name, Loop loop, bool skip = false);
    static void playAfter(Skeleton& node, const std::string& name, Seconds wait, Loop loop);
    static void playNow(Skeleton& node, std::string_view name, Loop loop);

    // The scale that fits a picture's longer side into a box, without enlarging it.
    static float scaleToFit(const Node& picture, float maxWidth, float maxHeight);

    // Parts that an activity may move, scale or hide.
    Sprite& characterBox;
    Skeleton& character;
    InstructionLabel& instructionLabel;
    Button& doneButton;

private:
    void endFreePlay();
    void showStarScreen();
    void showInstruction();

    void guideIdles();
    void companionIdles();
    void clapNow();
    void sadNow();
    void shakeHeadNow();
    void gesture(std::string_view name);

    Worksheet& worksheet_;
    LevelCompleted& starScreen_;
    SettingsPanel& settingsPanel_;
    Skeleton& boxGuide_;
    bool completed_ = false;
};

}  // namespace zuvo
