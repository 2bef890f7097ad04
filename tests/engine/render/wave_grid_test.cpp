#include "engine/render/wave_grid.h"

#include "engine/render/drawing_test.h"

namespace zuvo {
namespace {

using namespace colours;
using WaveGrids = DrawingTest;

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

    expectFrame({{351, 500, black}, {360, 500, green}});
    EXPECT_EQ(square.frameBox(), still);
    EXPECT_TRUE(square.covers({351, 500}));

    const Vec2 before = water.corner(5, 5);
    wait(2.5);
    EXPECT_NE(water.corner(5, 5), before);
    wait(7.5);
    EXPECT_NEAR(water.corner(5, 5).x, before.x, 0.01);
}

}  // namespace
}  // namespace zuvo
