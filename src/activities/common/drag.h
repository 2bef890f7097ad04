// Drag and return: the one thing that the finger carries, and the way back to where it was picked up.
// The activity decides what may be picked up, and judges the drop.
#pragma once

#include <list>
#include <memory>
#include <optional>

#include "engine/scene/node.h"

namespace zuvo {

// A node that the finger has let go.
struct Dropped {
    Node& node;
    Vec2 home;  // its position and z before it was picked up
    int homeZ;
    Node* companion = nullptr;  // what rode with it, and where that was
    Vec2 companionHome{};
    int companionZ = 0;

    void returnHome() const {
        node.at(home).z(homeZ);
        if (companion) companion->at(companionHome).z(companionZ);
    }
};

enum class Grip {
    whereTouched,  // the node keeps its distance from the finger
    centred,       // with the first move, the node's position comes under the finger
};

class Drag {
public:
    explicit Drag(int liftedZ, Grip grip = Grip::whereTouched) : liftedZ_(liftedZ), grip_(grip) {}
    // Centred, and this far from the finger, so that the finger does not hide what it carries.
    Drag(int liftedZ, Vec2 fromFinger) : liftedZ_(liftedZ), grip_(Grip::centred), fromFinger_(fromFinger) {}

    // A node that is still held, because its touch was cancelled or forgotten, stays where it was left when
    // another is picked up: the activity decides whether a new touch may take another (`held`). Taken again,
    // a node keeps the way home that it had. A node must stay in the scene for as long as it is held.
    void pickUp(Node& node, const Touch& touch);
    void pickUp(Node& node, const Touch& touch, Grip grip);        // this once, with another grip
    void pickUp(Node& node, const Touch& touch, Vec2 fromFinger);  // this once, centred at this distance
    // Another node rides with the one held, as a label with its picture: lifted too, and kept at its
    // distance.
    void alsoCarry(Node& companion);
    void follow(const Touch& touch);
    std::optional<Dropped> release();  // nothing, when nothing is held
    void abandon();                    // whatever is held goes home unjudged

    Node* held() const { return held_ && !held_->gone() ? &held_->wayHome.node : nullptr; }

private:
    // A node in the finger, or left where it was, and its way home. A node that is removed meanwhile, as a
    // question gives way to the next, counts as let go.
    struct Grasp {
        Dropped wayHome;
        std::weak_ptr<const void> lifetime;
        bool gone() const { return lifetime.expired(); }
    };

    void lift(Node& node, Vec2 offset);

    const int liftedZ_;
    const Grip grip_;
    const Vec2 fromFinger_{};
    std::optional<Grasp> held_;
    std::list<Grasp> leftWhereTheyWere_;  // held once and never let go
    Vec2 offset_;
};

}  // namespace zuvo
