// The magic theatre: a front stage with a magician, a board and a hat covers the screen until the child taps
// the hat. Then the front stage flies off, the title drops in and out, the curtains open, the lights swing
// and a second magician walks in, and the activity's game begins. Both magicians strike a pose now and then.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene/layer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/label.h"

namespace zuvo {

// What the activities that play on the stage choose.
// The poses the two magicians strike together every few seconds, a set for each show.
enum class MagicPoses {
    oddOneOut,   // at the odd one out
    fillBlanks,  // at the missing letters, going back to rest after each
    longShort,   // at long and short
};

struct MagicShowLook {
    const char* hand = "tuvina_Hand.png";
    std::string title;
    const char* titleFont = "GROBOLD.ttf";
    float titleSize = 60;
    Seconds titleWait = 2.5;  // before it drops
    Seconds titleStays = 1;   // once it has dropped
    Seconds curtainWait = 6;
    Vec2 walkTarget{512, 170};
    bool lightsShown = true;
    std::function<void()> titleLanded;  // the activity's hint, when the title has dropped
    // Or the hint at this time after the tap on the hat.
    std::function<void()> hint;
    Seconds hintAt = 0;
    // The activity's own listener, which the stage switches off at the tap: nothing that the show brings
    // in can be touched until the activity's hint switches it on again.
    std::function<void(bool on)> listener;
    MagicPoses poses = MagicPoses::oddOneOut;
};

class MagicShowStage : public Node {
public:
    // A board on the stage, the hat that rises in front of it and the burst over it.
    struct Slot {
        Particles* burst;
        Sprite* board;
        Skeleton* hat;
    };

    // Builds the backdrop, the front stage, the hand, the light and the walking magician on the activity. The
    // activity then adds its own nodes, and calls `addFront` for the curtains and the title.
    MagicShowStage(Layer& activity, MagicShowLook look);
    void addSlots(
        const std::vector<float>& xs);  // at the slots' height, after the light and before the front
    void addFront();

    // A tap on the hat, while the stage is closed, opens the show and is true.
    bool open(Vec2 point);
    bool closed() const { return closed_; }

    // The poses every 3 s; the first after `wait`. Only the interval of a pending cycle is renewed.
    void keepPosing(Seconds wait);
    void stopPosing() { cancel(&MagicShowStage::strikePose); }
    bool posing() const { return pending(&MagicShowStage::strikePose); }

    Skeleton& walkingMagician() { return *walker_; }
    void walkerRefuses();  // the walking magician droops or shakes his head, at random
    Sprite& hand() { return *hand_; }
    const std::vector<Slot>& slots() const { return slots_; }
    Particles& sparkle() { return *sparkle_; }
    const Skeleton& hat() const { return *hat_; }

private:
    void strikePose();

    Layer& activity_;
    MagicShowLook look_;
    Layer* stage_ = nullptr;
    Sprite* board_ = nullptr;
    Skeleton* magician_ = nullptr;
    Skeleton* hat_ = nullptr;
    Sprite* hand_ = nullptr;
    Sprite* lightSpot_ = nullptr;
    Skeleton* walker_ = nullptr;
    Sprite* light_ = nullptr;
    Sprite* leftCurtain_ = nullptr;
    Sprite* rightCurtain_ = nullptr;
    Label* title_ = nullptr;
    Particles* sparkle_ = nullptr;
    std::vector<Slot> slots_;
    bool closed_ = true;
};

}  // namespace zuvo
