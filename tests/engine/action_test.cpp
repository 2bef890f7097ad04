/*
 * Runs actions and timers on a node in a test scene, moves the clock on with wait or step, and
 * compares the node's state or its letters with what should have happened by then. The letters
 * record the order of calls as well as their number, so one string shows what ran, what was
 * dropped and what came first. Times are chosen to fall on, just before or between the moments
 * when something is due.
 */
#include <cmath>

#include "support/engine_test.h"

namespace zuvo {
namespace {

// Writes down what is called, as letters.
struct Diary : Node {
    std::string text;

    void a() { text += 'a'; }
    void b() { text += 'b'; }
    // The closure holds a pointer to this diary, so another node may write in it too, as long as
    // the diary outlives that node's calls.
    auto note(char letter) {
        return [this, letter] { text += letter; };
    }
};

class Actions : public EngineTest {
protected:
    Diary& node = layer().add<Diary>();
};

using Timers = Actions;

TEST_F(Actions, EveryEaseEndsExactlyOnTheTarget) {
    using namespace ease;
    const Ease curves[] = {sineIn,      sineOut,      sineInOut,     backIn,         backOut,
                           backInOut,   bounceIn,     bounceOut,     bounceInOut,    rateIn(2),
                           rateOut(2),  rateInOut(2), exponentialIn, exponentialOut, exponentialInOut,
                           elasticIn(), elasticOut(), elasticInOut()};
    for (const Ease& curve : curves) {
        EXPECT_NEAR(curve(0), 0, 0.001);
        EXPECT_NEAR(curve(1), 1, 0.001);
        // The halves of an in-out curve meet in the middle; a jump there would show as a jerk.
        EXPECT_NEAR(curve(0.499999), curve(0.500001), 0.01);
        // The awkward starting values would leave a rounding error if the end were reached by
        // adding steps. The comparison below is exact.
        node.at({0.1, 7}).scale(0.3).opacity(3).rotation(1.7);
        node.run(together(jumpTo(0.37, {33.3, 0.7}, 50, 3), scaleTo(0.37, 1), fadeTo(0.21, 254),
                          rotateTo(0.37, 350))
                     .eased(curve));
        wait(0.4);
        EXPECT_EQ(std::tuple(node.position(), node.scale(), node.opacity(), node.rotation()),
                  std::tuple(Vec2(33.3, 0.7), 1.0f, 254, 350.0f));
        EXPECT_FALSE(node.runsAction());
    }
}

TEST_F(Actions, MovesAddUpWhileTheLaterScaleWritesLast) {
    // Halfway the jump has risen 20 of its 40 and stands at its full height of 30, so y is 50.
    // Moves add their share, while of the two scales the one run later prevails.
    node.run(moveBy(1, {100, 0})).run(jumpBy(1, {0, 40}, 30, 1)).run(scaleTo(1, 5)).run(scaleTo(1, 2));
    wait(0.5);
    EXPECT_NEAR(node.position().x, 50, 0.01);
    EXPECT_NEAR(node.position().y, 50, 0.01);
    wait(0.5);
    EXPECT_NEAR((node.position() - Vec2{100, 40}).length(), 0, 0.01);
    EXPECT_EQ(node.scale(), 2);
}

TEST_F(Actions, AToStepReadsItsStartWhenItStarts) {
    // The move begins at second 1 from the x of 60 that was set meanwhile. At 1.5 it is halfway to
    // 100, which is 80.
    node.run(delay(1), moveTo(1, {100, 0}));
    wait(0.5);
    node.at({60, 0});
    wait(1);
    EXPECT_NEAR(node.position().x, 80, 0.001);
}

TEST_F(Actions, RotateToSavesOneFullTurnAtMost) {
    // The start is first brought within one turn, and a way longer than half a turn is then
    // shortened by 360 degrees. From 730 to 30 is 10 to 30, with 20 halfway; from 0 to 720 still
    // leaves a full turn, with 180 halfway.
    const std::array<float, 3> fromToHalfway[] = {{350, 10, 0},  {0, 180, 90}, {0, 270, -45},
                                                  {730, 30, 20}, {0, 360, 0},  {0, 720, 180}};
    for (const auto& [from, to, halfway] : fromToHalfway) {
        const Node& turning = layer().add<Node>().rotation(from).run(rotateTo(1, to));
        wait(0.5);
        // Compares angles, not numbers: 315 and -45 are the same direction.
        EXPECT_NEAR(std::remainder(turning.rotation() - halfway, 360), 0, 0.01) << from << " to " << to;
    }
}

// A board that sways on its chain leans its sides, and what it carries leans with it; its box grows to hold
// it.
TEST_F(Actions, ASkewLeansTheNodeAndItsChildrenAndEndsOnItsTarget) {
    // The anchor is the middle of the top edge, so the top stays put while the bottom, 200 below,
    // shifts by 200 times the tangent of 10 degrees, about 35.
    Node& board = layer().add<Node>().at({100, 100}).anchor({0.5f, 1});
    board.setSize({100, 200});
    Node& picture = board.add<Node>().at({50, 200});
    board.run(skewTo(1, 10, 0));
    wait(1.5);
    EXPECT_EQ(board.skew(), Vec2(10, 0));
    EXPECT_NEAR(picture.toFrame({}).x, 100, 0.01);  // at the anchor's height nothing leans
    EXPECT_NEAR(board.toFrame({0, 0}).x, 50 - 200 * std::tan(radians(10)), 0.01);
    EXPECT_NEAR(board.box().size.width, 100 + 200 * std::tan(radians(10)), 0.01);
    board.run(skewBy(1, -10, 5));
    wait(1.5);
    EXPECT_EQ(board.skew(), Vec2(0, 5));
    EXPECT_NEAR(board.toFrame({100, 100}).y, 100 - 100 + 50 * std::tan(radians(5)), 0.01);
}

TEST_F(Actions, LongSequencesDoNotDrift) {
    node.run(forever(delay(0.07), node.note('a')));
    node.run(repeat(1000, moveBy(0.007, {1, 0})));
    wait(7);
    EXPECT_EQ(node.text.size(), 100);
    EXPECT_EQ(node.position().x, 1000);
    EXPECT_TRUE(node.runsAction());
}

TEST_F(Actions, StepsWithoutDurationRunInOneFrameInOrderAndBeforeTheTimers) {
    node.after(0, node.note('t'));
    node.run(node.note('a'), repeat(2, node.note('b')), place({5, 5}), node.note('c'), delay(1),
             node.note('x'));
    node.run(forever(node.note('d')));
    // One tiny step is enough for all but the x behind its delay. The endless sequence without
    // duration must write one d and then yield, or the step would never return.
    director::step(0.001);
    EXPECT_EQ(node.text, "abbcdt");
}

TEST_F(Actions, StoppingDropsPendingCallsAndSparesChildrenAndTimers) {
    // Both sequences are due at second 1. The stop inside the first drops its own x and also the y
    // of the second.
    node.run(
        delay(1), [&] { node.stopActions(); }, node.note('x'));
    node.run(delay(1), node.note('y'));
    node.add<Node>().run(delay(2), node.note('a'));
    node.after(3, node.note('b'));
    wait(1);
    EXPECT_FALSE(node.runsAction());
    wait(2);
    EXPECT_EQ(node.text, "ab");
}

TEST_F(Actions, ACallCanReplaceItsOwnSequence) {
    node.run(delay(1), [&] {
        node.stopActions();
        node.run(delay(1), node.note('a'));
    });
    // The new delay counts from second 1, so its letter is due at 2 and not a moment earlier.
    wait(1.95);
    EXPECT_EQ(node.text, "");
    wait(0.05);
    EXPECT_EQ(node.text, "a");
}

TEST_F(Actions, ABlinkEndsAsVisibleAsItBegan) {
    // Two blinks in one second last half a second each, hidden first: hidden at 0.1, back by 0.4.
    node.run(blink(1, 2));
    wait(0.1);
    EXPECT_FALSE(node.visible());
    wait(0.3);
    EXPECT_TRUE(node.visible());
    wait(0.6);
    EXPECT_TRUE(node.visible());
}

TEST_F(Actions, AStoppedBlinkPutsItsNodeBackButAFinishedOneHasNoMoreSay) {
    node.run(blink(1, 2));
    wait(0.1);
    node.stopActions();
    EXPECT_TRUE(node.visible());

    // The blink is over when the stop comes during the delay, so it must not undo the
    // disappearance.
    node.run(blink(1, 2), disappear(), delay(5));
    wait(2);
    node.stopActions();
    EXPECT_FALSE(node.visible());
}

TEST_F(Actions, ARemovedNodeStillMakesTheCallsThatFollowAtOnce) {
    // The a follows the removal without delay and is still written; the x waits behind a delay
    // that a removed node no longer lives through.
    layer().add<Node>().run(delay(1), removeSelf(), node.note('a'), delay(0.1), node.note('x'));
    wait(2);
    EXPECT_EQ(node.text, "a");
}

TEST_F(Timers, FireByDueTimeThenInTheOrderSet) {
    layer().add<Node>().after(0.012, node.note('b'));
    node.after(0.012, node.note('c'));
    node.after(0.005, node.note('a'));
    wait(frame::interval);
    EXPECT_EQ(node.text, "abc");
}

TEST_F(Timers, SettingOneAgainRestartsIt) {
    // A timer is known by its method, so setting Diary::a again at 0.9 replaces the repeating one.
    // It is due once, at 2.9, just after the check at 2.8.
    node.every(1, &Diary::a);
    node.after(1, &Diary::b);
    wait(0.9);
    node.after(2, &Diary::a);
    wait(1.9);
    EXPECT_EQ(node.text, "b");
    EXPECT_TRUE(node.pending(&Diary::a));
    wait(5);
    EXPECT_EQ(node.text, "ba");
    EXPECT_FALSE(node.pending(&Diary::a));
}

TEST_F(Timers, RepeatAfterAFirstDelayForACountWithoutDrift) {
    // The calls come at 1, 1.07 and so on; second 8 brings number 101, as 1 + 100 * 0.07 = 8. The
    // last of the 150 comes at 11.43.
    node.every(0.07, &Diary::a, {.firstDelay = 1, .count = 150});
    wait(8);
    EXPECT_EQ(node.text.size(), 101);
    wait(8);
    EXPECT_EQ(node.text.size(), 150);
}

TEST_F(Timers, CancellingAllStopsOneThatIsDueAndSparesTheChildren) {
    // Both timers of the node are due in the same frame, and the first must still keep the second
    // from firing.
    node.every(1, [&] { node.cancelTimers(); });
    node.after(1, &Diary::a);
    node.add<Node>().after(1, node.note('c'));
    wait(3);
    EXPECT_EQ(node.text, "c");
}

}  // namespace
}  // namespace zuvo
