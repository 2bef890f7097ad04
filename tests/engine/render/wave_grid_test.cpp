/*
 * Checks that a grid passes its children's drawing through unchanged while still, bends it once
 * waves run, and keeps up as the children change. Squares are 100 units wide before scaling, and
 * the points compared lie just inside or outside their edges.
 */
#include "engine/render/wave_grid.h"

#include "engine/render/drawing_test.h"

namespace zuvo {
namespace {

using namespace colours;
using WaveGrids = DrawingTest;

// The grid's corner lies at (-200, -200), yet children keep the coordinates they were given.
// Scaled by 3, the green square spans 350 to 650, so 351 is green and 348 black.
TEST_F(WaveGrids, DrawTheirChildrenInPlaceWhileStill) {
    auto& water = layer().add<WaveGrid>(Rect{{-200, -200}, {1250, 1000}}, 10, 10);
    addSquare(water, {500, 500}, green).scale(3);
    addSquare(water, {100, 650}, red);
    expectFrame({{351, 500, green}, {348, 500, black}, {100, 695, red}, {100, 605, red}, {100, 705, black}});
}

TEST_F(WaveGrids, RippleWhatTheyHoldButMoveNoBox) {
    auto& water = layer().add<WaveGrid>(Rect{{-200, -200}, {1250, 1000}}, 10, 10).waves(10, 1, 7);
    Sprite& square = addSquare(water, {500, 500}, green).scale(3);
    const Rect still = square.frameBox();

    // The wave has pushed the drawn edge past 351, while the box and the touch area still begin at
    // 350.
    expectFrame({{351, 500, black}, {360, 500, green}});
    EXPECT_EQ(square.frameBox(), still);
    EXPECT_TRUE(square.covers({351, 500}));

    const Vec2 before = water.corner(5, 5);
    wait(2.5);
    EXPECT_NE(water.corner(5, 5), before);
    // With the 2.5 seconds before, ten have passed and the corner has come round to where it was.
    wait(7.5);
    EXPECT_NEAR(water.corner(5, 5).x, before.x, 0.01);
}

// Only what changed among the children is painted again, and the rest of what the grid holds stays.
TEST_F(WaveGrids, FollowWhatTheyHoldFromFrameToFrame) {
    auto& water = layer().add<WaveGrid>(Rect{{-200, -200}, {1250, 1000}}, 10, 10);
    Sprite& moving = addSquare(water, {300, 100}, green);
    Sprite& still = addSquare(water, {600, 400}, red).scale(2);
    Sprite& leaving = addSquare(water, {200, 600}, blue);
    expectFrame({{300, 100, green}, {650, 450, red}, {200, 600, blue}});

    moving.at({420, 100});
    // The square went from 250-350 to 370-470, so 260 must be cleared and 360 lies in the gap
    // between the two places.
    expectFrame({{260, 100, black}, {360, 100, black}, {460, 100, green}, {650, 450, red}, {200, 600, blue}});

    still.tint(blue);
    leaving.remove();
    expectFrame({{460, 100, green}, {650, 450, blue}, {200, 600, black}});
}

}  // namespace
}  // namespace zuvo
