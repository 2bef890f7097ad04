#include "activities/common/passing_items.h"

#include <algorithm>

#include "app/shared_state/sound.h"

namespace zuvo {

PassingItems::PassingItems(StarCount& hud, Worksheet& worksheet, Description description)
    : hud_(hud), worksheet_(worksheet), description_(std::move(description)) {}

void PassingItems::startSending(Seconds interval) {
    every(interval, &PassingItems::sendNext);
    worksheet_.endsWithPlay(*this, &PassingItems::sendNext);
}

void PassingItems::stopSending() {
    cancel(&PassingItems::sendNext);
}

void PassingItems::sendNext() {
    forgetTheGone();
    description_.send();
}

Node& PassingItems::carry(Node& carrier, bool right) {
    carriers_.push_back({&carrier, carrier.lifetime(), right});
    return carrier;
}

void PassingItems::touched(const Touch& touch) {
    forgetTheGone();
    // Answering may send or remove carriers: judge from a copy of those under the finger now.
    std::vector<Node*> underTheFinger;
    for (auto carrier = carriers_.rbegin(); carrier != carriers_.rend(); ++carrier) {
        if (carrier->used || !carrier->node->covers(touch.point)) continue;
        underTheFinger.push_back(carrier->node);
        if (!description_.judgesEveryCarrierUnderTheFinger) break;
    }
    for (Node* node : underTheFinger) {
        const Carrier* carrier = carrierOf(*node);
        if (!carrier || carrier->alive.expired()) continue;
        playTapSound();
        const bool right = carrier->right;
        answer(*node, touch.point);
        if (right) return;
    }
}

void PassingItems::answer(Node& node, Vec2 point) {
    Carrier* carrier = carrierOf(node);
    if (!carrier || carrier->used) return;
    closeHold();
    if (!carrier->right) {
        description_.wrongSound ? hud_.wrongAnswer(*description_.wrongSound) : hud_.countError();
        reopenHold(description_.wrong(node, point).reopenAfter);
        return;
    }
    carrier->used = true;
    const Reply reply = description_.right(node, point);
    reopenHold(reply.reopenAfter);
    if (reply.countAfter > 0) {
        after(reply.countAfter, [this] { found(); });
    } else {
        found();
    }
}

bool PassingItems::used(const Node& node) const {
    return std::ranges::any_of(carriers_, [&](const Carrier& it) { return it.node == &node && it.used; });
}

PassingItems::Carrier* PassingItems::carrierOf(const Node& node) {
    const auto found = std::ranges::find(carriers_, &node, &Carrier::node);
    return found == carriers_.end() || found->alive.expired() ? nullptr : &*found;
}

void PassingItems::closeHold() {
    description_.hold == Hold::allInput ? hud_.allInput(false) : hud_.ownListener(false);
}

// Setting a reopening again restarts it: a wrong carrier's, under the same finger as a right one, gives
// way to the right one's. The gate opens after the answer that reaches the goal too: no carrier can be
// tapped any more, but the HUD's buttons hear until the star screen's sequence begins.
void PassingItems::reopenHold(std::optional<Seconds> after) {
    const auto open =
        description_.hold == Hold::allInput ? &StarCount::allInputThroughFinale : &StarCount::openOwnListener;
    if (after) {
        hud_.after(*after, open);
    } else {
        hud_.cancel(open);
    }
}

void PassingItems::found() {
    if (isOver() || ++found_ < description_.goal) return;
    stopSending();
    description_.atGoal();
}

void PassingItems::forgetTheGone() {
    std::erase_if(carriers_, [](const Carrier& carrier) { return carrier.alive.expired(); });
}

}  // namespace zuvo
