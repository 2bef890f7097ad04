// The game of the balloons, the boats, the windows, the clouds and the footballs: items pass by, the child
// taps those that match the target, and enough right ones end the worksheet. This loop sends the items,
// counts the answers, and at the goal stops sending; each activity only describes its items (pictures,
// paths, timings, sounds) and what the goal leads to, which is mostly `StarCount::finish`.
#pragma once

#include <functional>

#include "app/hud/star_count.h"

namespace zuvo {

class PassingItems : public Node {
public:
    struct Description {
        int goal = 5;                  // right answers that end the play
        std::function<void()> send;    // makes the next item and sends it on its way; it leaves by itself
        std::function<void()> atGoal;  // the items have stopped
    };

    PassingItems(StarCount& hud, Description description);

    // An item every `interval`, the first one interval from now.
    void startSending(Seconds interval);
    void stopSending();

    // A right answer. The last one stops the items.
    void found();

    // A wrong answer: it costs stars, and one of the regrets is heard.
    void missed(WrongSound sound = WrongSound::any) { hud_.wrongAnswer(sound); }

    int foundSoFar() const { return found_; }
    bool isOver() const { return found_ >= description_.goal; }

private:
    void sendNext() { description_.send(); }

    StarCount& hud_;
    const Description description_;
    int found_ = 0;
};

}  // namespace zuvo
