// The truck around a themed game. The truck drives along the road, hits a stone and breaks down; the
// workshop slides in with the broken truck and its loose wheel, and the board spins in over it. After the
// last success the board spins away, the wheel is mended, the workshop slides off and the truck drives away.
#pragma once

#include <functional>

#include "activities/common/theme_frame.h"
#include "app/hud/star_count.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene/layer.h"

namespace zuvo {

class TruckFrame : public Node, public ThemeFrame {
public:
    // How the wheel is mended in the workshop.
    enum class Repair { wheelOnly, levelAndFit, levelAndMove };

    struct Style {
        float workshopFrom = 1024;  // the workshop waits off screen to this side
        std::string looseWheel = "Car_Wheel_4.png";
        Vec2 wirePanelAt{788, 350};
        Vec2 panelAt{285, 353};
        Vec2 panelScale{1.01f, 0.95f};
        std::string panelCover;  // a second picture over the panel, where a game has one
        bool smoke = true;       // a puff from the exhaust as the engine starts, and a third sparkle
        Seconds boardAfterBreakdown = 6;
        std::string voice;
        Repair repair = Repair::wheelOnly;
        Seconds workshopLeaves = 8.5;
        Seconds startCar = 11;
    };

    // The road, the truck, the workshop and the hidden board. The game adds its nodes to `board()`, and then
    // calls `addSparkles`. The hook `closed` comes as the mended truck drives off.
    TruckFrame(Layer& activity, StarCount& hud, Style style, Hooks hooks = {});
    void addSparkles();

    // The game may be played: the board has spun in whole and not yet begun to spin away.
    bool boardStands() const { return boardStands_; }
    bool letsThrough(Vec2) override { return boardStands(); }

    // The board shows no progress: a class may mend the hanging wheel as it goes.
    void showSuccess(const ProgressStep&, float) override {}

    // After the last success: `wait` seconds later the board spins away and the truck is mended. The
    // worksheet ends `completion` later, or `completionAfter()` where the truck starts sooner.
    void showFinale(Seconds wait) override;
    static constexpr Seconds completion = 16;
    Seconds completionAfter() const { return style_.startCar + starAfterStart; }
    static constexpr Seconds starAfterStart = 5;

    // The wheel that hangs on the wire panel, which a game may mend as it goes.
    Sprite& hangingWheel() { return *hangingWheel_; }
    const Sprite& hangingWheel() const { return *hangingWheel_; }

    Layer& board() { return board_; }
    const Layer& board() const { return board_; }
    const Layer& truck() const { return truck_; }
    const Layer& workshop() const { return workshop_; }
    const Sprite& stone() const { return stone_; }
    const Sprite& frontWheel() const { return frontWheel_; }
    const Sprite& looseWheel() const { return looseWheel_; }
    const Sprite& repairTruck() const { return repairTruck_; }

private:
    void stopCar();
    void sayWhatToDo();
    void rollOutOfTheWorkshop();
    void startEngine();
    void startCar();

    Layer& activity_;
    StarCount& hud_;
    Style style_;
    Hooks hooks_;
    Sprite& road_;
    Sprite& stone_;
    Layer& truck_;
    Sprite& truckBody_;
    Sprite& rearWheel_;
    Sprite& truckPart_;
    Sprite& frontWheel_;
    Layer& workshop_;
    Sprite& repairTruck_;
    Sprite& looseWheel_;
    Sprite& repairWheel_;
    Sprite& repairPart_;
    Particles& exhaustSmoke_;
    Layer& board_;
    Sprite* hangingWheel_ = nullptr;
    bool boardStands_ = false;
};

}  // namespace zuvo
