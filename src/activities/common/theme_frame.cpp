/*
 * Connects an activity's touches to one of four kinds of game through its frame. Only the
 * beginning of a touch asks `letsThrough`; moves and ends go straight to the game, even after a
 * refused beginning. The listeners hold references, so the frame and the game must live as long as
 * touches can arrive.
 */
#include "activities/common/theme_frame.h"

namespace zuvo {

void putInFrame(Layer& activity, ThemeFrame& frame, PairMatchGame& game) {
    activity.listen({.began =
                         [&frame, &game](const Touch& touch) {
                             if (frame.letsThrough(touch.point)) game.began(touch.point);
                         },
                     .moved = [&game](const Touch& touch) { game.moved(touch.point); },
                     .ended = [&game](const Touch&) { game.ended(); }});
}

void putInFrame(Layer& activity, ThemeFrame& frame, MemoryCardGame& game) {
    activity.listen({.began = [&frame, &game](const Touch& touch) {
        if (frame.letsThrough(touch.point)) game.turnCardAt(touch.point);
    }});
}

void putInFrame(Layer& activity, ThemeFrame& frame, JigsawGame& game) {
    activity.listen({.began =
                         [&frame, &game](const Touch& touch) {
                             if (frame.letsThrough(touch.point)) game.grab(touch);
                         },
                     .moved = [&game](const Touch& touch) { game.move(touch); },
                     .ended = [&game](const Touch&) { game.drop(); }});
}

void putInFrame(Layer& activity, ThemeFrame& frame, std::function<ThemedQuestionGame*()> game) {
    activity.listen({.began = [&frame, game = std::move(game)](const Touch& touch) {
        // The frame is asked first even with no question on the board, so it still gets its own
        // taps; `game` is called anew per touch, as the question may have changed.
        if (!frame.letsThrough(touch.point)) return;
        if (ThemedQuestionGame* question = game()) question->tap(touch.point);
    }});
}

}  // namespace zuvo
