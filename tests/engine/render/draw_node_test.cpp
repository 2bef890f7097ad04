/*
 * Draws shapes through a DrawNode and compares single pixels of the frame, first for what each
 * shape covers and then for a node that grows between frames.
 */
#include "engine/render/draw_node.h"

#include "engine/render/drawing_test.h"

namespace zuvo {
namespace {

using namespace colours;
using Shapes = DrawingTest;

TEST_F(Shapes, CoverWhatTheyShouldWithSmoothEdges) {
    layer()
        .add<DrawNode>()
        .dot({100, 100.5}, 20.5, red)
        .segment({200, 100}, {300, 200}, 10, green)
        .fillRoundedRect({{400, 100}, {200, 100}}, 30, blue.withAlpha(128))
        .fillPolygon({{700, 100}, {700, 200}, {800, 100}, {700, 100}}, yellow);

    // Pixel 120 has its centre at 120.5, exactly 20.5 from the dot's centre, so it is half
    // covered: red 128.
    expectFrame({{119, 100, red}, {120, 100, {128, 0, 0}}, {121, 100, black}, {116, 116, black}});
    // The 10 is a radius and the ends are round: (305, 205) lies about 7.8 beyond the end, (308,
    // 208) about 12.
    expectFrame({{250, 150, green}, {305, 205, green}, {308, 208, black}, {258, 142, black}});
    const Colour navy{0, 0, 128};
    expectFrame({{400, 150, navy}, {399, 150, black}, {430, 130, navy}, {500, 199, navy}, {403, 103, black}});
    expectFrame({{700, 150, yellow}, {699, 150, black}, {749, 150, {128, 128, 0}}, {752, 152, black}});
}

TEST_F(Shapes, ATrailGrowsOverManyFramesUntilItIsCleared) {
    auto& trail = layer().add<DrawNode>();
    for (int step = 0; step < 5000; ++step) {
        trail.dot({100 + step * 0.1, 100}, 3, blue);
        // Drawing between the additions shows that dots added after a frame still appear.
        if (step % 700 == 0) expectFrame({{100 + step / 10, 100, blue}});
    }
    expectFrame({{100, 100, blue}, {600, 100, blue}});

    trail.clear().dot({300, 300}, 5, red);
    expectFrame({{100, 100, black}, {600, 100, black}, {300, 300, red}});
}

}  // namespace
}  // namespace zuvo
