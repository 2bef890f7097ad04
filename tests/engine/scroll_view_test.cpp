/*
 * Checks scroll views by finger, wheel and timed scroll, with a horizontal strip nested in a
 * vertical list so that the two compete for the same drags. Input goes in through `input::` in
 * frame coordinates, and the results are read from `scrolled()`, from drawn pixels and from the
 * count of presses. Zero means the list's top, and 600 its end.
 */
#include "engine/ui/scroll_view.h"

#include "engine/input/input.h"
#include "engine/render/snapshot.h"
#include "engine/ui/button.h"
#include "support/engine_test.h"

namespace zuvo {
namespace {

// A list of 400 x 400 around (500, 400), with 600 more to scroll. At its top lies a strip with 400 more, and
// in that a button around (400, 500).
class ScrollViews : public EngineTest {
protected:
    ScrollViews() {
        writePicture("button.png", 100, 100, colours::red);
        strip.content().add<Button>("button.png", [this] { ++presses; }).at({100, 100});
    }

    // In ten moves, and lifts after `rest`.
    void drag(Vec2 from, Vec2 by, Seconds rest = 0.5) {
        input::fingerDown(from);
        for (int step = 1; step <= 10; ++step) {
            input::fingerMoved(from + by * step / 10);
            wait(frame::interval);
        }
        // Resting before the lift ends the drag without a flick; a rest of 0 lets the view glide
        // on.
        wait(rest);
        input::fingerUp(from + by);
    }

    // Declared before `strip`, which is built inside it: members are initialised in the order of
    // their declaration.
    ScrollView& list =
        layer().add<ScrollView>(Axis::vertical, Size{400, 400}).innerSize({400, 1000}).at({500, 400});
    ScrollView& strip =
        list.content().add<ScrollView>(Axis::horizontal, Size{400, 200}).innerSize({800, 100}).at({200, 900});
    int presses = 0;
};

TEST_F(ScrollViews, EachTakesTheDragsAlongItsAxisAndADragCancelsThePress) {
    // Moving by 5 each way still counts as a press, not as a drag.
    drag({400, 500}, {5, 5});
    EXPECT_EQ(presses, 1);

    drag({400, 500}, {-40, 10});
    // The strip has taken the button 40 to the left, so this drag starts on the button again. It
    // runs mostly upwards and moves the list alone: the strip stays at 40.
    drag({360, 500}, {-10, 30});
    wait(1);
    EXPECT_EQ(strip.scrolled(), 40);
    EXPECT_EQ(list.scrolled(), 30);
    EXPECT_EQ(presses, 1);
}

TEST_F(ScrollViews, AFlickGlidesOnAndAnEndSpringsBack) {
    drag({500, 300}, {0, 100}, 0);
    wait(3);
    // The finger accounts for 100 of this and the glide for the rest, which must die out before
    // the end at 600.
    EXPECT_GT(list.scrolled(), 200);
    EXPECT_LT(list.scrolled(), 600);

    drag({500, 500}, {0, -500}, 0);
    EXPECT_LT(list.scrolled(), 0);
    wait(1);
    EXPECT_EQ(list.scrolled(), 0);
}

TEST_F(ScrollViews, ATimedScrollSlowsDownEndsExactlyAndYieldsToATouch) {
    list.scrollToEnd(3);
    wait(1.5);
    // At half the time an even scroll would be at 300; being past 400 shows that it starts fast
    // and slows down.
    EXPECT_GT(list.scrolled(), 400);
    EXPECT_LT(list.scrolled(), 600);
    wait(1.5);
    EXPECT_EQ(list.content().position(), Vec2{});

    list.scrollTo(0, 3);
    wait(0.2);
    const float reached = list.scrolled();
    tap({500, 300});
    wait(3);
    EXPECT_EQ(list.scrolled(), reached);
}

TEST_F(ScrollViews, TheWheelTurnsTheViewOfItsAxisUnderThePointer) {
    // Far more than the strip can take, so it stops at its end, 800 - 400 = 400. The vertical turn
    // at the same point passes to the list, and the one at (100, 100) has no view under it.
    input::wheel({400, 500}, {100, 0});
    input::wheel({400, 500}, {0, -1});
    input::wheel({100, 100}, {0, -1});
    EXPECT_EQ(strip.scrolled(), 400);
    EXPECT_EQ(list.scrolled(), 80);
}

TEST_F(ScrollViews, WhatIsOutsideIsNeitherDrawnNorTouched) {
    // The button now spans 550 to 650 and the list ends at 600. Image rows count from the top,
    // hence 768 - y.
    list.scrollTo(100);  // the list's upper edge now halves the button
    const Image image = snapshot();
    EXPECT_EQ(image.at(400, 768 - 590), colours::red);
    EXPECT_EQ(image.at(400, 768 - 610), colours::black);

    tap({400, 610});
    EXPECT_EQ(presses, 0);
    tap({400, 590});
    EXPECT_EQ(presses, 1);
}

// Counts the times it is drawn, and those of its caption.
class Tally : public Node {
public:
    // Adds its caption through the other constructor, which adds no child, so the nesting ends
    // there. Both count into the same `draws`.
    explicit Tally(int& draws) : draws_(draws) {
        setSize({100, 100});
        add<Tally>(draws, Size{}).at({50, 0});
    }
    Tally(int& draws, Size size) : draws_(draws) { setSize(size); }

protected:
    void draw(Renderer&, const Transform&) override { ++draws_; }

private:
    int& draws_;
};

TEST_F(ScrollViews, ALongListDrawsOnlyWhatIsInView) {
    int draws = 0;
    auto& longList =
        layer().add<ScrollView>(Axis::vertical, Size{400, 400}).innerSize({400, 100000}).at({500, 400});
    for (int row = 0; row < 1000; ++row) {
        // Rows are laid from the top down: row 0 is centred on 99950 and row 999 on 50.
        auto& rowStrip = longList.content()
                             .add<ScrollView>(Axis::horizontal, Size{400, 100})
                             .innerSize({10000, 100})
                             .at({200, 100000 - 100 * row - 50.0F});
        for (int item = 0; item < 100; ++item) rowStrip.content().add<Tally>(draws).at({100 * item, 0});
    }
    list.visible(false);
    snapshot();
    EXPECT_GT(draws, 0);
    EXPECT_LT(draws, 100);  // of 200,000: some rows of some items, each with its caption

    longList.scrollTo(50000);
    // Counted afresh in the middle of the list, where rows far from the first ones must be found.
    draws = 0;
    snapshot();
    EXPECT_GT(draws, 0);
    EXPECT_LT(draws, 100);
}

}  // namespace
}  // namespace zuvo
