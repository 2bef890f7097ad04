/*
 * Checks how Drag keeps track of a held node and its home when touches overlap or the node goes
 * away, using bare nodes in place of an activity.
 */
#include "activities/common/drag.h"

#include "support/engine_test.h"

namespace zuvo {
namespace {

class Dragging : public EngineTest {
protected:
    static Touch at(Vec2 point) { return {point, point, point}; }

    // The depth a node is given while it is held.
    Drag drag{50};
};

TEST_F(Dragging, WhatIsStillHeldStaysWhereItWasLeftAndKeepsItsWayHome) {
    Node& first = layer().add<Node>().at({100, 100});
    Node& second = layer().add<Node>().at({300, 300});
    drag.pickUp(first, at({100, 100}));
    drag.follow(at({150, 150}));  // and its lift never comes
    drag.pickUp(second, at({300, 300}));
    EXPECT_EQ(first.position(), Vec2(150, 150));
    EXPECT_EQ(first.z(), 50);
    drag.abandon();
    EXPECT_EQ(second.position(), Vec2(300, 300));

    drag.pickUp(first, at({150, 150}));
    drag.pickUp(first, at({160, 160}));  // the same node again, under another touch
    // Home is still (100, 100), from the first pick-up, although the node was picked up twice more
    // elsewhere; its old depth comes back too.
    drag.release()->returnHome();
    EXPECT_EQ(first.position(), Vec2(100, 100));
    EXPECT_EQ(first.z(), 0);
}

TEST_F(Dragging, ANodeRemovedWhileHeldIsLetGo) {
    Node& gone = layer().add<Node>();
    drag.pickUp(gone, at({0, 0}));
    gone.remove();
    // The node is really destroyed here, so the drag must have dropped its pointer by now.
    Node::destroyRemoved();
    EXPECT_EQ(drag.held(), nullptr);
    EXPECT_FALSE(drag.release());
}

}  // namespace
}  // namespace zuvo
