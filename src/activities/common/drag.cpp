/*
 * Keeps one node in the finger along with its way home. Each pickUp ends in lift, which records
 * the grasp and the offset; follow subtracts that offset from the finger's place in the parent's
 * coordinates, and release hands out the way home for the caller to judge.
 */
#include "activities/common/drag.h"

#include <algorithm>

namespace zuvo {

void Drag::pickUp(Node& node, const Touch& touch) {
    pickUp(node, touch, grip_);
}

void Drag::pickUp(Node& node, const Touch& touch, Grip grip) {
    // Centred with fromFinger (0, 80), a finger at (300, 200) puts the node at (300, 280).
    lift(node, grip == Grip::centred ? -fromFinger_ : node.parent()->toLocal(touch.point) - node.position());
}

void Drag::pickUp(Node& node, const Touch&, Vec2 fromFinger) {
    lift(node, -fromFinger);
}

void Drag::lift(Node& node, Vec2 offset) {
    // Lifting the held node again renews just its offset and z, so its home survives.
    if (held() != &node) {
        if (held()) leftWhereTheyWere_.push_back(*held_);
        // Removed nodes go before the search, or a new node at a reused address could inherit an
        // old home.
        std::erase_if(leftWhereTheyWere_, [](const Grasp& it) { return it.gone(); });
        const auto left =
            std::ranges::find(leftWhereTheyWere_, &node, [](const Grasp& it) { return &it.wayHome.node; });
        if (left == leftWhereTheyWere_.end()) {
            held_.emplace(Grasp{Dropped{node, node.position(), node.z()}, node.lifetime()});
        } else {
            held_.emplace(*left);
            leftWhereTheyWere_.erase(left);
        }
    }
    offset_ = offset;
    node.z(liftedZ_);
}

void Drag::alsoCarry(Node& companion) {
    if (!held()) return;
    Dropped& carried = held_->wayHome;
    if (carried.companion == &companion) return;
    carried.companion = &companion;
    carried.companionHome = companion.position();
    carried.companionZ = companion.z();
    companion.z(liftedZ_);
}

void Drag::follow(const Touch& touch) {
    Node* node = held();
    if (!node) return;
    node->at(node->parent()->toLocal(touch.point) - offset_);
    const Dropped& carried = held_->wayHome;
    // The two homes give the distance that is kept.
    if (carried.companion) carried.companion->at(node->position() + carried.companionHome - carried.home);
}

std::optional<Dropped> Drag::release() {
    std::optional<Dropped> dropped;
    if (held()) dropped.emplace(held_->wayHome);
    held_.reset();
    return dropped;
}

void Drag::abandon() {
    if (const auto dropped = release()) dropped->returnHome();
}

}  // namespace zuvo
