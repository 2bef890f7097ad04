/*
 * Checks the tree of nodes and the director that runs it: drawing order, placement, boxes,
 * removal, clocks and changes of scene. Tests build nodes on the current layer, let time pass with
 * `wait`, and then read positions, tags or flags set by callbacks. `layer()` has to be asked again
 * after a change of scene, since it then gives the new scene's layer.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "support/engine_test.h"

namespace zuvo {
namespace {

using testing::ElementsAre;

class Scenes : public EngineTest {
protected:
    // Anchored at its middle, so `centre` is where the box's centre lies and scaling or turning
    // leaves it there.
    static Node& addBox(Node& parent, Vec2 centre, Size size) {
        Node& node = parent.add<Node>().at(centre).anchor({0.5, 0.5});
        node.setSize(size);
        return node;
    }

    std::vector<int> tagsInDrawingOrder() {
        std::vector<int> tags;
        for (const Node* node : layer().subtree()) tags.push_back(node->tag());
        return tags;
    }
};

// The -1 is the layer's own tag: it draws after children of negative z and before the others. A
// node whose z changes goes behind its equals in the order, so node 1 follows 4 at z 0, and
// follows 2 once it is back at z 2.
TEST_F(Scenes, ChildrenDrawByZThenInTheOrderAdded) {
    Node& first = layer().add<Node>().tag(1).z(2);
    layer().add<Node>().tag(2).z(2);
    layer().add<Node>().tag(3).z(-1);
    layer().add<Node>().tag(4);
    EXPECT_THAT(tagsInDrawingOrder(), ElementsAre(3, -1, 4, 1, 2));
    first.z(0);
    EXPECT_THAT(tagsInDrawingOrder(), ElementsAre(3, -1, 4, 1, 2));
    first.z(2);
    EXPECT_THAT(tagsInDrawingOrder(), ElementsAre(3, -1, 4, 2, 1));
}

TEST_F(Scenes, AChildStartsFromItsParentsCornerAndIsScaledBeforeItIsTurnedClockwise) {
    Node& parent = addBox(layer(), {100, 100}, {40, 20}).scale(2, 1).rotation(90);
    // From the parent's centre the child is (40 - 20, 10 - 10) = (20, 0) away; scaled that is (40,
    // 0), and turned clockwise (0, -40), hence (100, 60). Turning first would give (100, 80).
    const Vec2 child = parent.add<Node>().at({40, 10}).toFrame({});
    EXPECT_NEAR(child.x, 100, 0.001);
    EXPECT_NEAR(child.y, 60, 0.001);
    EXPECT_NEAR(parent.box().size.width, 20, 0.001);
    EXPECT_NEAR(parent.box().size.height, 80, 0.001);
}

TEST_F(Scenes, ALayerIsPlacedByItsCornerAndScalesAboutItsCentre) {
    // The centre is at (10 + 512, 20 + 384) = (522, 404). Half the frame around it starts at (522
    // - 256, 404 - 192) = (266, 212).
    EXPECT_EQ(layer().add<Layer>().at({10, 20}).scale(0.5).box(), (Rect{{266, 212}, {512, 384}}));
}

TEST_F(Scenes, ABoxHoldsItsEdgesAndLeavesOutTheChildren) {
    // Mirrored and hidden, the node still has a box of positive width.
    Node& node = addBox(layer(), {100, 100}, {40, 20}).scale(-1, 1).hide();
    addBox(node, {500, 500}, {10, 10});
    EXPECT_EQ(node.box(), (Rect{{80, 90}, {40, 20}}));
    EXPECT_TRUE(node.covers({120, 110}));
    EXPECT_FALSE(node.covers({120.1, 110}));
    EXPECT_TRUE(node.box().meets({{120, 110}, {5, 5}}));
}

TEST_F(Scenes, APointMeetsABoxButANodeScaledToNothingDoesNot) {
    // Without a size, but not scaled away: its box counts as being in the frame, though no touch
    // can hit it.
    const Node& point = addBox(layer(), {100, 100}, {});
    EXPECT_TRUE(point.box().meets(frame::box));
    EXPECT_FALSE(point.covers({100, 100}));

    Node& gone = addBox(layer(), {100, 100}, {40, 40}).scale(0);
    const Node& child = addBox(gone, {}, {40, 40});
    EXPECT_FALSE(gone.box().meets(frame::box));
    EXPECT_FALSE(child.frameBox().meets(frame::box));
    EXPECT_FALSE(child.covers({100, 100}));
    EXPECT_FALSE(child.shown());
}

TEST_F(Scenes, AnAdoptedNodeCarriesOnUnderItsNewParent) {
    Node& child = layer().add<Node>().add<Node>().run(moveBy(1, {60, 0}));
    wait(0.5);
    // Taken before the adoption, after which `parent()` names the new one. Removing the old parent
    // must not take the child along, and a hidden parent does not stop its action.
    Node& oldParent = *child.parent();
    layer().add<Node>().at({0, 5}).hide().adopt(child);
    oldParent.remove();
    wait(0.5);
    EXPECT_EQ(child.toFrame({}), Vec2(60, 5));
}

TEST_F(Scenes, ARemovedNodeIsSilentAtOnceAndLivesToTheEndOfTheFrame) {
    Node& node = layer().add<Node>();
    const auto lifetime = node.lifetime();
    node.add<Node>().after(1, [] { FAIL(); });
    // The node removes itself, twice, from inside its own action's callback, so it must not be
    // destroyed until that has returned. The child's timer and the second action fall due at the
    // same moment and must stay silent.
    node.run(delay(1), [&] {
        node.remove();
        node.remove();
        EXPECT_FALSE(lifetime.expired());
    });
    node.run(delay(1), [] { FAIL(); });
    wait(1);
    EXPECT_TRUE(lifetime.expired());
}

TEST_F(Scenes, AScenesClockStartsWhenItRunsAndTheLaterChangeWins) {
    bool called = false;
    ScenePtr next = makeScene<Layer>();
    next->screen().tag(2).after(1, [&] { called = true; });
    layer().after(2, [&] {
        director::replaceScene(makeScene<Layer>());
        director::replaceScene(std::move(next));
        // The switch waits until the callback is over, so the old layer is still current here.
        EXPECT_EQ(layer().tag(), -1);
    });
    // The new scene has run for 0.9 of these seconds. Had its clock started when it was made, its
    // timer would have rung long ago.
    wait(2.9);
    EXPECT_EQ(layer().tag(), 2);
    EXPECT_FALSE(called);
    wait(0.1);
    EXPECT_TRUE(called);
}

TEST_F(Scenes, ASceneThatFadesOutHearsNoMoreAndLeavesTheSwitchAlone) {
    const auto awaitedByAReply = layer().add<Node>().lifetime();
    layer().after(0.2, [] { FAIL(); });
    // Switched off before the fade begins; the change of scene must not switch it on again when it
    // is done.
    input::setEnabled(false);
    director::replaceScene(makeScene<Layer>(), 1);
    wait(0.1);
    EXPECT_TRUE(awaitedByAReply.expired());
    wait(1);
    EXPECT_FALSE(input::enabled());
}

// Keeps the time that its updates were given, as a skeleton or a particle system does.
class Clock : public Node {
public:
    Clock() { wantUpdates(); }
    Seconds told = 0;

protected:
    void update(Seconds elapsed) override { told += elapsed; }
};

TEST_F(Scenes, TheTimeScaleSlowsActionsTimersAndUpdatesAlikeUntilTheSceneChanges) {
    const Node& moving = layer().add<Node>().run(moveBy(1, {60, 0}));
    const Clock& clock = layer().add<Clock>();
    bool rang = false;
    layer().after(0.5, [&] { rang = true; });
    director::setTimeScale(0.6F);
    wait(0.5);
    // Half a second at 0.6 is 0.3 of scene time, and 60 * 0.3 = 18. The timer needs 0.5 / 0.6 =
    // 0.833 seconds of real time, so it rings in the next wait, by 0.84.
    EXPECT_NEAR(moving.position().x, 18, 0.01);
    EXPECT_NEAR(clock.told, 0.3, 0.001);
    EXPECT_FALSE(rang);
    wait(0.34);
    EXPECT_TRUE(rang);

    director::replaceScene(makeScene<Layer>());
    wait(0.1);
    EXPECT_EQ(director::timeScale(), 1);
}

TEST_F(Scenes, NoTimePassesInTheBackground) {
    const Node& node = layer().add<Node>().run(moveBy(1, {60, 0}));
    director::setPaused(true);
    wait(5);
    director::setPaused(false);
    wait(0.5);
    EXPECT_NEAR(node.position().x, 30, 0.001);
}

}  // namespace
}  // namespace zuvo
