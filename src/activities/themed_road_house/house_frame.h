// The locked house around a themed game. The companion flies in and lands before the house; a tap on the
// door shows its close-up and then the board; each success fills the bar beside the board and turns the
// gears; once the game is won the close-up comes back, a tap turns the handle, and the companion walks in.
#pragma once

#include <functional>

#include "engine/audio/audio.h"
#include "engine/particles/particles.h"
#include "engine/render/progress_bar.h"
#include "engine/render/sprite.h"
#include "engine/scene/layer.h"
#include "engine/skeleton/skeleton.h"

namespace zuvo {

class HouseFrame : public Node {
public:
    // When, after the handle is turned, the door opens and the companion has gone in.
    struct Finale {
        Seconds doorOpens = 10.3;
        Seconds companionGone = 10.6;
    };

    struct Hooks {
        std::function<void()> touchesOpen;    // two seconds after the landing
        std::function<void()> doorOpened;     // the class's own steps at the door tap
        std::function<bool()> handleMayTurn;  // besides the close-up standing at full size
        std::function<void()> handleTurned;   // the companion walks in, and `finale` later the house is done
        Finale finale = {};
    };
    static constexpr Seconds finale = 11;

    // How the board's panel looks: over a dimmed house, or covered by a frame for cards.
    enum class Panel { dimmed, cardFrame };

    // Lays the scenery, the door, the hidden board with its bar and gears, and the hidden close-up.
    HouseFrame(Layer& activity, int boardZ, Hooks hooks, Panel panel = Panel::dimmed);

    // The companion flies in and lands before the house.
    void flyIn();

    // A touch that begins: the handle, then the door. True when it may reach the game on the board.
    bool began(Vec2 point);

    Layer& board() { return board_; }
    const Layer& board() const { return board_; }
    const Layer& closeUp() const { return closeUp_; }
    const Sprite& door() const { return door_; }
    const Sprite* handle() const { return handle_; }
    bool doorTapped() const { return doorTapped_; }
    bool handleTurned() const { return handleTurned_; }
    ProgressBar& bar() { return bar_; }
    Particles& fallingStars() { return fallingStars_; }

    void progressParticle() { barSparkles_.restart(); }
    void progresComplete(bool withStars = true);  // near the top, the bar is filled and the gears turn
    void turnGears();
    void hopKey(Seconds wait = 0);  // four hops in place, each lower than the one before
    Sprite& lockKey() { return lockKey_; }
    void complete_jigso();  // the board gives way to the close-up, and the hand points at the handle

private:
    static Sprite& addScenery(Layer& activity);  // gives the door
    void addBoardFurniture(Panel panel);
    void jump_animation();
    void open_door();
    bool turnHandle(Vec2 point);
    bool openTheDoor(Vec2 point);

    void boy_side_action();
    void boy_back_action();
    void change_door();
    void boy_hide();

    Layer& activity_;
    Hooks hooks_;
    Sprite& door_;
    Sprite& hintHand_;
    Layer& board_;
    Layer& closeUp_;
    ProgressBar& bar_;
    Particles& fallingStars_;
    Particles& barSparkles_;
    Sprite& lockKey_;
    std::vector<Sprite*> gears_;
    Sprite* handle_ = nullptr;
    Skeleton* character_ = nullptr;
    bool doorTapped_ = false;
    bool handleTurned_ = false;
    audio::EffectId footsteps_ = 0;
};

}  // namespace zuvo
