/*
 * Tests a game in which a sandwich is made in numbered steps, each with an item to take and a
 * layer it adds. takeStep() lets the harness player do the next step, which brings a test to the
 * step it wants to try by hand. Because the steps build on each other, they have to be taken in
 * order.
 */
#include "activities/creative/sandwich_view.h"
#include "engine/input/input.h"
#include "support/app_test.h"
#include "support/harness/player.h"

namespace zuvo {
namespace {

class Sandwich : public AppTest {
protected:
    Sandwich() {
        openClass("sandwich_view", {});
        wait(1.6);  // the first plate slides in
    }
    sandwich_view& maker() { return screen<sandwich_view>(); }
    // Waits until neither the item nor its plate is moving, since a moving item would be missed. A
    // failed ASSERT leaves only this method, and the calling test goes on.
    void takeStep() {
        const int step = maker().stepsDone() + 1;
        const Sprite& item = maker().taken(step);
        ASSERT_TRUE(waitUntil([&] { return !item.parent()->runsAction() && !item.runsAction(); }, 5));
        players().at("sandwich_view").move(*this, Answer::right);
        ASSERT_EQ(maker().stepsDone(), step);
    }
};

TEST_F(Sandwich, AWrongDropGoesBackAndCostsNothing) {
    Sprite& bread = maker().taken(sandwich_view::bottomBread);
    const Vec2 home = bread.position();
    drag(bread.frameBox().centre(), {512, 600}, 30);
    EXPECT_EQ(bread.position(), home);
    EXPECT_EQ(maker().stepsDone(), 0);
    EXPECT_EQ(errors(), 0);
}

TEST_F(Sandwich, TheButterSpreadsOverSeveralStrokesAndIsDoneBeforeTheFingerLifts) {
    takeStep();
    wait(1.1);
    Sprite& knife = maker().taken(sandwich_view::butter);
    const Rect bread = maker().layer(sandwich_view::butter).frameBox();
    const Vec2 left{bread.left() + 20, bread.centre().y};
    // The knife's position is relative to its parent, so it is converted to frame coordinates
    // before the finger goes there.
    input::fingerDown(knife.parent()->toFrame(knife.position()));
    slide(knife.parent()->toFrame(knife.position()), left, 1000);
    // Twenty moves of 4 units butter only part of the bread, which the layer shows as an opacity
    // between none and nearly full.
    slide(left, left + Vec2{80, 0}, 4);
    input::fingerUp(left + Vec2{80, 0});
    const int spread = maker().layer(sandwich_view::butter).opacity();
    EXPECT_GT(spread, 0);
    EXPECT_LT(spread, 250);
    EXPECT_EQ(maker().stepsDone(), 1);

    input::fingerDown(knife.parent()->toFrame(knife.position()));
    slide(knife.parent()->toFrame(knife.position()), left, 1000);
    // Each stroke starts again at the same point, going right on even turns and left on odd ones.
    // The loop ends once the knife is no longer held, or after six strokes if it never is let go.
    for (int stroke = 0; stroke < 6 && maker().held() != 0; ++stroke)
        slide(left, left + Vec2{stroke % 2 ? -80.F : 80.F, 0}, 4);
    EXPECT_EQ(maker().stepsDone(), 2);  // the finger is still down
    EXPECT_FALSE(knife.visible());
    input::fingerUp(left);
}

TEST_F(Sandwich, ThePouringBottleCannotBeTakenAgain) {
    for (int step = 1; step <= 7; ++step) takeStep();
    takeStep();  // the sauce
    Sprite& bottle = maker().taken(sandwich_view::sauce);
    wait(0.3);
    // The sauce is still pouring after 0.3 seconds. Taking the bottle now must neither count as a
    // ninth step nor keep the game from reaching its end.
    drag(bottle.frameBox().centre(), maker().layer(sandwich_view::sauce).frameBox().centre(), 30);
    EXPECT_EQ(maker().stepsDone(), 8);
    ASSERT_TRUE(playToStars(*this));
    EXPECT_EQ(stars(), 5);
}

}  // namespace
}  // namespace zuvo
