// Watches a play for what a child cannot read or reach: a text or a thing to answer that an edge of the frame
// cuts, that the HUD, the guide or a character covers, or that overlaps another text. It looks when touches
// come back on and after each answer, and passes over whatever is still moving.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "support/harness/harness.h"

namespace zuvo {

class LayoutWatch {
public:
    // At every glance of a play, before the player moves.
    void glance(const Harness& app);

    // Just before the player's finger goes down: the thing under it is one to answer.
    void touching(const Harness& app, Vec2 point);

    // Each fault once, in the order found.
    const std::vector<std::string>& faults() const { return faults_; }

    // What is wrong on the screen just now, judging only what has stood still for a while.
    std::vector<std::string> look(const Harness& app) const;

private:
    struct Place {
        Vec2 point;  // in the frame, where it came to stand
        long since;  // the glance from which it has kept near there
    };

    using Faults = std::vector<std::pair<std::string, std::string>>;  // what each is about, and what is wrong

    bool stoodStill(const Node& node) const;
    Faults faultsNow(const Harness& app) const;
    void note(const Faults& found);
    std::vector<const Node*> answeredNow() const;

    std::unordered_map<const Node*, Place> places_;  // of every node, at the last glance
    long glances_ = 0;
    long lookUntil_ = 0;           // the last glance of the present look
    std::set<std::string> known_;  // what each fault is about, so that a moving cover counts once
    std::vector<std::string> faults_;
    bool inputWasOn_ = false;
    bool touched_ = false;  // since the last glance
    // The things touched, which are no longer judged, while they last.
    std::vector<std::pair<const Node*, std::weak_ptr<const void>>> answered_;
};

}  // namespace zuvo
