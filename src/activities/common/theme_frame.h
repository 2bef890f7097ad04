// The scene around a game on a themed board: the road, the house, the pot or the truck. The frame owns what
// surrounds the board, decides when a touch may reach the game, and shows each success and the end; the game
// judges the child's touches. A themed activity is a frame, a game and the few values in which it differs,
// joined by `putInFrame`.
#pragma once

#include <functional>

#include "activities/common/jigsaw_game.h"
#include "activities/common/memory_card_game.h"
#include "activities/common/pair_match_game.h"
#include "activities/common/themed_question_game.h"
#include "engine/scene/layer.h"

namespace zuvo {

// A success as the frame shows it: after `wait`, its share of the progress fills in over `duration`.
struct ProgressStep {
    Seconds wait = 0;
    Seconds duration = 0.5;
    bool flourish = true;  // at the house: the key hops, and stars fall as the bar tops out
};

// One success's share of the progress, in whole percent: each of three fills 33 %.
constexpr float successShare(std::size_t successes) {
    return static_cast<float>(100 / static_cast<int>(successes));
}

class ThemeFrame {
public:
    // What the frame asks of the activity around it; any may stay empty.
    struct Hooks {
        std::function<void()> touchesOpen;  // two seconds after the companion lands
        std::function<void()> opened;       // the first opening tap: the house's door, the pot
        std::function<void()> boardOpened;  // the pot's second tap, on its close-up
        std::function<bool()> won;          // the house's handle turns only then
        std::function<void()> closed;       // the pot's board has gone, or the truck drives off
    };

    virtual ~ThemeFrame() = default;

    // A touch that begins: the frame's own taps take it first. True when it may reach the game.
    virtual bool letsThrough(Vec2 point) = 0;

    // A success, worth `share` percent of the progress.
    virtual void showSuccess(const ProgressStep& step, float share) = 0;

    // The game is won: `wait` seconds later the frame plays its ending, and it finishes the worksheet when
    // that ending asks.
    virtual void showFinale(Seconds wait) = 0;
};

// The activity's touches go through the frame to the game: a touch that begins reaches the game only when
// the frame lets it through, and the rest of it follows.
void putInFrame(Layer& activity, ThemeFrame& frame, PairMatchGame& game);
void putInFrame(Layer& activity, ThemeFrame& frame, MemoryCardGame& game);
void putInFrame(Layer& activity, ThemeFrame& frame, JigsawGame& game);
// A series puts one question after another on the board: `game` gives the one there now, if any.
void putInFrame(Layer& activity, ThemeFrame& frame, std::function<ThemedQuestionGame*()> game);

}  // namespace zuvo
