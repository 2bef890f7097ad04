// Scripted children. Each activity class has a player in tests/support/players/, which looks at the scene
// and plays by touches alone; with it, every worksheet of that class is played in the tests.
#pragma once

#include "support/harness/harness.h"

namespace zuvo {

enum class Answer { right, wrong };

enum class Scoring {
    byErrors,    // wrong answers cost stars
    alwaysFive,  // there are no wrong answers
    freePlay,    // five stars are shown, and none recorded
};

struct Player {
    // Gives one answer of that kind if the scene offers one just now, and otherwise does nothing.
    std::function<void(Harness&, Answer)> move;
    Scoring scoring = Scoring::byErrors;
    std::string handsOverTo = {};  // the class that this one opens by itself, which plays on
};

// `const bool joined = addPlayer("ballon_view", {popBalloon});`
bool addPlayer(const std::string& activity, Player player);
const std::map<std::string, Player>& players();

// The classes that have both content to play and a player, by name.
std::vector<std::string> playedClasses();

class LayoutWatch;

// Plays the running activity to its star screen, after giving `mistakes` wrong answers. False when it does
// not end within ten minutes of game time. A `watch` glances at each screen on the way.
bool playToStars(Harness& app, int mistakes = 0, LayoutWatch* watch = nullptr);

// Whether a finger can reach this point: it is in the frame, and no button of the HUD lies over it.
bool isReachable(const Harness& app, Vec2 point);

// Whether a tap at this point finds `node` first among `rivals`, which are in drawing order.
template <class Kind>
bool liesOnTop(const Kind& node, const std::vector<Kind*>& rivals, Vec2 point) {
    for (auto rival = rivals.rbegin(); rival != rivals.rend(); ++rival) {
        if ((*rival)->covers(point)) return *rival == &node;
    }
    return false;
}

}  // namespace zuvo
