// The chocolate pot around a themed game. A tap on the pot dims the screen and shows it close up; a tap on
// that pot brings in the board with its bar. Each success fills the bar a step; after the last the board
// shrinks away, the lid vanishes and chocolates jump out of the pot.
#pragma once

#include <functional>

#include "activities/common/theme_frame.h"
#include "app/hud/star_count.h"
#include "engine/particles/particles.h"
#include "engine/render/progress_bar.h"
#include "engine/render/sprite.h"
#include "engine/scene/layer.h"

namespace zuvo {

class PotFrame : public Node, public ThemeFrame {
public:
    // Where the frame's pieces stand for a game, and what the game does as the pot opens.
    struct Style {
        Vec2 handAtStart{443, 109};
        Vec2 handAfterPotTap{530, 280};
        Vec2 panelAt{562, 340};
        Vec2 panelScale{1, 1};
        std::string panelCover;  // a second picture over the panel, where a game has one
        Vec2 progressSparkleAt{905, 190};
        Vec2 completeSparkleAt{905, 425};
        float chocolatesFrom = 250;  // the height where they leave the pot
    };

    // The board's panel and bar are laid on `board()`; the game adds its own nodes after them, then calls
    // `addSparkles`.
    // Of the hooks, `opened` comes at the tap on the pot, `boardOpened` at the tap on its close-up, and
    // `closed` as the board has gone after the last success.
    PotFrame(Layer& activity, StarCount& hud, Style style, Hooks hooks);
    void addSparkles();

    // A touch that begins: the opening taps take it first; it reaches the game while the board stands whole.
    bool letsThrough(Vec2 point) override;

    // The game may be played: the board has grown in whole and not yet begun to shrink away.
    bool boardStands() const { return boardStands_; }

    // A success: after its wait, the bar rises by `share` percent from where it stands now.
    void showSuccess(const ProgressStep& step, float share) override;

    // After the last success: `wait` seconds later the board shrinks away, and a second after that the
    // chocolates jump out. The worksheet finishes `chocolatesAfter` from the last success.
    void showFinale(Seconds wait) override;

    // The hand that points at the pot; once the lid is off, a game's demonstration may lead it.
    Sprite& hand() { return hand_; }

    Layer& board() { return board_; }
    const Layer& board() const { return board_; }
    const Sprite& pot() const { return potBack_; }
    const Sprite& popupPot() const { return *popupPot_; }
    const Sprite& popup() const { return popup_; }
    bool potTapped() const { return potTapped_; }
    bool capTapped() const { return capTapped_; }
    const ProgressBar& bar() const { return bar_; }
    int chocolates() const { return chocolates_; }

    static constexpr Seconds chocolatesAfter = 5;

private:
    bool openPot(Vec2 point);
    bool openCap(Vec2 point);
    void fillBarToTheTop();
    void boardGone();
    void pourChocolates();

    Layer& activity_;
    StarCount& hud_;
    Style style_;
    Hooks hooks_;
    Sprite& potBack_;
    Sprite& potCap_;
    Sprite& hand_;
    Sprite& darkScreen_;
    Sprite& popup_;
    Sprite* popupPot_ = nullptr;
    Layer& board_;
    ProgressBar& bar_;
    Particles* progressSparkle_ = nullptr;
    Particles* completeSparkle_ = nullptr;
    bool potTapped_ = false;
    bool closeUpShown_ = false;  // from the moment it begins to grow
    bool capTapped_ = false;
    bool boardStands_ = false;
    int chocolates_ = 0;
};

}  // namespace zuvo
