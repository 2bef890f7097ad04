// How a game on a themed board talks to the scene around it. The frame (the road, the house, ...) owns the
// board, decides when a touch may reach the game, and shows what each success means; the game judges the
// child's touches and answers through these reactions, which the class wires to its frame.
#pragma once

#include <functional>

namespace zuvo {

struct ThemedReactions {
    std::function<void()> success;      // after each success, the last one too, in a game of several
    std::function<void()> miss;         // a wrong answer: the class counts it and says so
    std::function<void()> lastSuccess;  // after that, once the game is won; nothing more is judged
};

}  // namespace zuvo
