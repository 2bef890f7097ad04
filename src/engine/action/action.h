// What a node can do over time. An action is a description: it can be copied, nested and run on any number
// of nodes. `node.run(a, b, c)` plays its steps one after the other, from the next frame on.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/action/ease.h"
#include "engine/base/geometry.h"

namespace zuvo {

class Node;

class Action {
public:
    // One run of an action on a node.
    struct Run {
        Node& node;
        bool stopped = false;
        std::function<void()> onStop;  // set by a step that must not be left half done
    };

    // Brings a started action to `elapsed`. An ease may take that beyond either end, so the last call says
    // that it is the last.
    using Playback = std::function<void(Seconds elapsed, bool last)>;
    using Start = std::function<Playback(Run&)>;

    Action(Seconds duration, Start start);

    // A function is a step too: `run(delay(1), [this] { pop(); })`.
    template <std::invocable Function>
    Action(Function function) : Action(calling(std::move(function))) {}

    Seconds duration() const { return duration_; }
    Playback start(Run& run) const { return start_(run); }

    // `moveTo(0.5, {0, 670}).eased(ease::backOut)`
    Action eased(Ease curve) const;

private:
    static Action calling(std::function<void()> function);

    Seconds duration_;
    Start start_;
};

// Steps with a duration. Moves and jumps that run together add up.
Action delay(Seconds duration);
Action moveTo(Seconds duration, Vec2 position);
Action moveBy(Seconds duration, Vec2 distance);
Action jumpTo(Seconds duration, Vec2 position, float height, int jumps);
Action jumpBy(Seconds duration, Vec2 distance, float height, int jumps);
Action bezierTo(Seconds duration, Vec2 firstControl, Vec2 secondControl, Vec2 position);
Action bezierBy(Seconds duration, Vec2 firstControl, Vec2 secondControl, Vec2 distance);
Action scaleTo(Seconds duration, float scale);
Action scaleTo(Seconds duration, float scaleX, float scaleY);
Action scaleBy(Seconds duration, float factor);
Action rotateTo(Seconds duration, float degrees);
Action rotateBy(Seconds duration, float degrees);
Action skewTo(Seconds duration, float xDegrees, float yDegrees);
Action skewBy(Seconds duration, float xDegrees, float yDegrees);
Action orbit(Seconds duration, float fromDegrees, float byDegrees);  // about the node's vertical axis
Action fadeTo(Seconds duration, int opacity);
Action fadeIn(Seconds duration);
Action fadeOut(Seconds duration);
Action blink(Seconds duration, int blinks);  // ends as visible as it began, also when it is stopped

// For a `Sprite`: shows each picture in turn and keeps the last. For a `ProgressBar`: fills it to a level.
Action animate(std::vector<std::string> pictures, Seconds each);
Action progressTo(Seconds duration, float percentage);

// The pictures of an animation: "smoke_1.png" to "smoke_7.png" are `numbered("smoke_", 1, 7, ".png")`.
std::vector<std::string> numbered(const std::string& stem, int first, int last, const std::string& ending);

// Steps without duration.
Action place(Vec2 position);
Action appear();
Action disappear();
Action flipTo(bool mirrored);  // for a `Sprite`: mirrors its picture from left to right
Action removeSelf();           // the steps without duration that follow it still run

// A step of one's own: `begin` is called when it starts, and what it returns with the progress from 0 to 1.
using Tween = std::function<void(float progress)>;
Action tween(Seconds duration, std::function<Tween(Node&)> begin);

Action sequence(std::vector<Action> steps);
Action together(std::vector<Action> steps);
Action repeated(int times, Action round);
Action endless(Action round);

template <std::convertible_to<Action>... Steps>
Action sequence(Steps... steps) {
    return sequence(std::vector<Action>{Action(std::move(steps))...});
}

template <std::convertible_to<Action>... Steps>
Action together(Steps... steps) {
    return together(std::vector<Action>{Action(std::move(steps))...});
}

// `repeat(2, blink(1, 2), delay(1.5))` and `forever(scaleTo(0.4, 0.9), scaleTo(0.4, 1))`
template <std::convertible_to<Action>... Steps>
Action repeat(int times, Steps... steps) {
    return repeated(times, sequence(std::move(steps)...));
}

template <std::convertible_to<Action>... Steps>
Action forever(Steps... steps) {
    return endless(sequence(std::move(steps)...));
}

// Sums of frame times miss a round figure by a hair; anything this close counts as reached.
constexpr Seconds timeTolerance = 1e-6;

}  // namespace zuvo
