#include "activities/common/drag.h"

namespace zuvo {

void Drag::pickUp(Node& node, const Touch& touch) {
    pickUp(node, touch, grip_);
}

void Drag::pickUp(Node& node, const Touch& touch, Grip grip) {
    abandon();
    lift(node, grip == Grip::centred ? -fromFinger_ : node.parent()->toLocal(touch.point) - node.position());
}

void Drag::pickUp(Node& node, const Touch&, Vec2 fromFinger) {
    abandon();
    lift(node, -fromFinger);
}

void Drag::lift(Node& node, Vec2 offset) {
    held_.emplace(Dropped{node, node.position(), node.z()});
    offset_ = offset;
    node.z(liftedZ_);
}

void Drag::alsoCarry(Node& companion) {
    if (!held_) return;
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
