#include "activities/common/drag.h"

#include <algorithm>

namespace zuvo {

void Drag::pickUp(Node& node, const Touch& touch) {
    pickUp(node, touch, grip_);
}

void Drag::pickUp(Node& node, const Touch& touch, Grip grip) {
    lift(node, grip == Grip::centred ? -fromFinger_ : node.parent()->toLocal(touch.point) - node.position());
}

void Drag::pickUp(Node& node, const Touch&, Vec2 fromFinger) {
    lift(node, -fromFinger);
}

void Drag::lift(Node& node, Vec2 offset) {
    if (held() != &node) {
        if (held_) leftWhereTheyWere_.push_back({*held_, held_->node.lifetime()});
        std::erase_if(leftWhereTheyWere_, [](const LeftWhereItWas& it) { return it.lifetime.expired(); });
        const auto left = std::ranges::find(leftWhereTheyWere_, &node,
                                            [](const LeftWhereItWas& it) { return &it.wayHome.node; });
        if (left == leftWhereTheyWere_.end()) {
            held_.emplace(Dropped{node, node.position(), node.z()});
        } else {
            held_.emplace(left->wayHome);
            leftWhereTheyWere_.erase(left);
        }
    }
    offset_ = offset;
    node.z(liftedZ_);
}

void Drag::alsoCarry(Node& companion) {
    if (!held_ || held_->companion == &companion) return;
    held_->companion = &companion;
    held_->companionHome = companion.position();
    held_->companionZ = companion.z();
    companion.z(liftedZ_);
}

void Drag::follow(const Touch& touch) {
    Node* node = held();
    if (!node) return;
    node->at(node->parent()->toLocal(touch.point) - offset_);
    if (Node* companion = held_->companion)
        companion->at(node->position() + held_->companionHome - held_->home);
}

std::optional<Dropped> Drag::release() {
    std::optional<Dropped> dropped = held_;
    held_.reset();
    return dropped;
}

void Drag::abandon() {
    if (const auto dropped = release()) dropped->returnHome();
}

}  // namespace zuvo
