// The locked house around a themed game. The companion flies in and lands before the house; a tap on the
// door shows its close-up and then the board; each success fills the bar beside the board and turns the
// gears; once the game is won the close-up comes back, a tap turns the handle, and the companion walks in.
#pragma once

#include <functional>

#include "activities/common/theme_frame.h"
#include "app/hud/star_count.h"
#include "engine/audio/audio.h"
#include "engine/particles/particles.h"
#include "engine/render/progress_bar.h"
#include "engine/render/sprite.h"
#include "engine/scene/layer.h"
#include "engine/skeleton/skeleton.h"

namespace zuvo {

// When, after the handle is turned, the door opens and the companion has gone in.
struct HouseFinale {
    Seconds doorOpens = 10.3;
    Seconds companionGone = 10.6;
};

class HouseFrame : public Node, public ThemeFrame {
public:
    using Finale = HouseFinale;

    // The worksheet finishes this long after the handle turns, which it may once the close-up stands at
    // full size and the game is won.
    static constexpr Seconds finale = 11;

    // How the board's panel looks: over a dimmed house, or covered by a frame for cards. Its corner before
    // the companion is a glass pane, unless the board puts pictures to answer there: `dimmedWhole`.
    enum class Panel { dimmed, dimmedWhole, cardFrame };

    // Lays the scenery, the door, the hidden board with its bar and gears, and the hidden close-up.
    HouseFrame(Layer& activity, StarCount& hud, int boardZ, Hooks hooks, Panel panel = Panel::dimmed,
               Finale times = {});

    // The companion flies in and lands before the house.
    void flyIn();

    // A touch that begins: the handle, then the door. True when it may reach the game on the board.
    bool letsThrough(Vec2 point) override;

    // Each success fills the bar and turns the gears; with a flourish the key hops and stars fall at the top.
    void showSuccess(const ProgressStep& step, float share) override;

    // The board gives way to the close-up `wait` seconds later, and the hand points at the handle.
    void showFinale(Seconds wait) override;

    // After `wait`, the board goes as `away` shows it; from then on no touch reaches the game.
    void putAwayBoard(Seconds wait, Action away);

    Layer& board() { return board_; }
    const Layer& board() const { return board_; }
    const Layer& closeUp() const { return closeUp_; }
    const Sprite& door() const { return door_; }
    const Sprite* handle() const { return handle_; }
    bool doorTapped() const { return doorTapped_; }
    bool handleTurned() const { return handleTurned_; }
    ProgressBar& bar() { return bar_; }
    Particles& fallingStars() { return fallingStars_; }

    void turnGears();
    void hopKey(Seconds wait = 0);  // four hops in place, each lower than the one before
    Sprite& lockKey() { return lockKey_; }

private:
    static Sprite& addScenery(Layer& activity);  // gives the door
    void addBoardFurniture(Panel panel);
    void addPanelWithPane();
    void settleBeforeTheHouse();
    void showDoorCloseUp();
    void fillBarToTheTop(bool withStars);  // near the top, the bar is filled and the gears turn
    void showHandle();
    bool turnHandle(Vec2 point);
    bool openTheDoor(Vec2 point);

    void walkToTheDoor();
    void walkInside();
    void openDoorWide();
    void disappearInside();

    Layer& activity_;
    StarCount& hud_;
    Hooks hooks_;
    Finale times_;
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
    bool closeUpStands_ = false;  // at full size, before the board and again after the game
    bool boardStands_ = false;    // grown in whole, and not yet going
    bool handleTurned_ = false;
    audio::EffectId footsteps_ = 0;
};

}  // namespace zuvo
