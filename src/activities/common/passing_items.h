// The game of the balloons, the boats, the windows, the clouds and the footballs: items pass by, the child
// taps those that match the target, and enough right ones end the worksheet. This loop sends the items and
// keeps those in flight, judges a tap, closes a touch hold while the answer plays, counts it and opens the
// hold again; at the goal it stops sending. Each activity is a description: how its items are made, what a
// right and a wrong tap do, how long the hold stays closed, and what the goal leads to (mostly
// `StarCount::finish`).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/hud/star_count.h"

namespace zuvo {

class PassingItems : public Node {
public:
    // The hold that a tap closes until its answer has played.
    enum class Hold {
        ownListener,  // the activity's own listener
        allInput,     // the global gate
    };

    // What a reaction leaves to the loop.
    struct Reply {
        std::optional<Seconds> reopenAfter;  // from the tap; none keeps the hold closed
        Seconds countAfter = 0;              // of a right answer, from the tap
    };

    struct Description {
        int goal = 5;  // right answers that end the play
        Hold hold = Hold::ownListener;
        // Every carrier under the finger is judged, newest first, until a right one; else the topmost alone.
        bool judgesEveryCarrierUnderTheFinger = false;
        std::function<void()> send;  // makes the next item, hands it to `carry`, sends it away
        // A right and a wrong tap, at `point` of the frame: their looks, sounds and timings.
        std::function<Reply(Node& carrier, Vec2 point)> right;
        std::function<Reply(Node& carrier, Vec2 point)> wrong;
        std::optional<WrongSound> wrongSound = WrongSound::any;  // none: the error counts in silence
        std::function<void()> atGoal;                            // the items have stopped
    };

    PassingItems(StarCount& hud, Worksheet& worksheet, Description description);

    // An item every `interval`, the first one interval from now, until the goal or the end of the play.
    void startSending(Seconds interval);
    void stopSending();

    // A carrier of an item, right or not, that taps may reach until it is answered right or gone.
    Node& carry(Node& carrier, bool right);

    // A touch that began: the carrier under it, if any, is tapped, with the tap's sound.
    void touched(const Touch& touch);

    // The child has chosen this carrier, at `point`: the hold closes, and the answer is judged and played.
    void answer(Node& carrier, Vec2 point);

    // Answered right, and so out of play.
    bool used(const Node& carrier) const;

    int foundSoFar() const { return found_; }
    bool isOver() const { return found_ >= description_.goal; }

private:
    struct Carrier {
        Node* node;
        std::weak_ptr<const void> alive;
        bool right;
        bool used = false;
    };

    void sendNext();
    Carrier* carrierOf(const Node& node);
    void closeHold();
    void reopenHold(std::optional<Seconds> after);
    void found();
    void forgetTheGone();

    StarCount& hud_;
    Worksheet& worksheet_;
    const Description description_;
    std::vector<Carrier> carriers_;  // in the order carried
    int found_ = 0;
};

}  // namespace zuvo
