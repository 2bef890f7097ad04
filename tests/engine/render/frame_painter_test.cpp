#include <GLES2/gl2.h>

#include "engine/render/draw_node.h"
#include "engine/render/drawing_test.h"
#include "engine/render/frame_painter.h"
#include "engine/render/gpu.h"

namespace zuvo {
namespace {

using namespace colours;

// The painter that keeps the window's back buffer, on the offscreen surface, which no swap ever clears.
class BackBuffer : public DrawingTest {
protected:
    bool paint() {
        return painter_.paint(*Gpu::current(), frame::size, 0, [](Renderer& renderer) {
            renderer.clear(black);
            director::draw(renderer);
        });
    }

    // What the window would show, as the snapshot lays it out: the top row first.
    static Image shown() {
        const auto width = static_cast<int>(frame::width);
        const auto height = static_cast<int>(frame::height);
        std::vector<Colour> bottomFirst(static_cast<std::size_t>(width * height));
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());
        Image image{width, height};
        for (int row = height - 1; row >= 0; --row) {
            const auto first = bottomFirst.begin() + row * width;
            image.pixels.insert(image.pixels.end(), first, first + width);
        }
        return image;
    }

    static float areaOf(const std::vector<Rect>& parts) {
        float area = 0;
        for (const Rect& part : parts) area += part.size.width * part.size.height;
        return area;
    }

    static bool covered(const std::vector<Rect>& parts, const Rect& box) {
        return std::ranges::any_of(parts, [&](const Rect& part) {
            return part.left() <= box.left() && box.right() <= part.right() &&
                   part.bottom() <= box.bottom() && box.top() <= part.top();
        });
    }

    FramePainter painter_{FramePainter::Keeping::backBuffer};
};

TEST_F(BackBuffer, KeepsTheWholeFrameAndShowsOnlyWhatMoved) {
    auto& mover = addSquare(layer(), {100, 100}, red);
    addSquare(layer(), {600, 400}, blue);
    ASSERT_TRUE(paint());
    EXPECT_EQ(painter_.lastDrawnPixels(), std::vector<Rect>{frame::box});
    EXPECT_FALSE(paint()) << "nothing changed";

    mover.at({400, 120});
    ASSERT_TRUE(paint());
    const std::vector<Rect>& parts = painter_.lastDrawnPixels();
    EXPECT_TRUE(covered(parts, Rect::around({100, 100}, {100, 100}))) << "where it was";
    EXPECT_TRUE(covered(parts, Rect::around({400, 120}, {100, 100}))) << "where it is";
    EXPECT_FALSE(covered(parts, Rect::around({600, 400}, {100, 100}))) << "what stood still";
    EXPECT_LT(areaOf(parts), 0.1F * frame::width * frame::height);

    const Image kept = shown();
    EXPECT_EQ(kept.pixels, snapshot().pixels);
    expectPixels(kept, {{100, 100, black}, {400, 120, red}, {600, 400, blue}});
}

// A long trail is drawn in parts, and only those that reach into what is redrawn are drawn there.
TEST_F(BackBuffer, ALongTrailIsRightWhereAPieceOfItIsRedrawn) {
    auto& trail = layer().add<DrawNode>();
    for (int step = 0; step < 3000; ++step) trail.dot({100 + step * 0.27F, 300 + step * 0.1F}, 4, blue);
    auto& mover = addSquare(layer(), {200, 600}, red).opacity(128);
    ASSERT_TRUE(paint());
    mover.at({600, 430});  // over the trail's later parts
    ASSERT_TRUE(paint());
    EXPECT_LT(areaOf(painter_.lastDrawnPixels()), 0.1F * frame::width * frame::height);

    const Image kept = shown();
    EXPECT_EQ(kept.pixels, snapshot().pixels);
    expectPixels(kept, {{100, 300, blue}, {908, 599, blue}, {905, 400, black}});
}

// As a finger traces, its trail grows at its end: only the end is drawn again, not the whole trail.
TEST_F(BackBuffer, AGrowingTrailIsDrawnAgainOnlyWhereItGrew) {
    auto& trail = layer().add<DrawNode>();
    const auto lay = [&](int from, int to) {
        for (int step = from; step < to; ++step) trail.dot({100 + step * 0.27F, 300 + step * 0.1F}, 4, blue);
    };
    lay(0, 3000);
    ASSERT_TRUE(paint());
    lay(3000, 3010);
    ASSERT_TRUE(paint());
    EXPECT_LT(areaOf(painter_.lastDrawnPixels()), 0.05F * frame::width * frame::height);

    const Image kept = shown();
    EXPECT_EQ(kept.pixels, snapshot().pixels);
    expectPixels(kept, {{100, 300, blue}, {911, 600, blue}, {905, 400, black}});
}

// The rays behind a badge turn for good: what they leave to draw must hug them, not the box around them.
TEST_F(BackBuffer, ATurningPictureLeavesLessThanItsUprightBox) {
    auto& rays = addSquare(layer(), frame::centre, red).scale(3).rotation(45);
    ASSERT_TRUE(paint());
    rays.rotation(46);
    ASSERT_TRUE(paint());
    const float upright = 2 * 300 * 300;  // about the box of a square turned by 45 degrees
    EXPECT_LT(areaOf(painter_.lastDrawnPixels()), 0.8F * upright);
    EXPECT_EQ(shown().pixels, snapshot().pixels);
}

// An island that bobs by a unit in some ten frames: drawn on whole units, it is drawn again only once it has
// moved by half a unit, and then as crisply as where it started, its child with it.
TEST_F(BackBuffer, ANodeOnWholeUnitsIsDrawnAgainOnlyWhereItsPlaceRoundsElsewhere) {
    writeQuarters("quarters.png");
    auto& island = layer().add<Sprite>("quarters.png").at({300, 300});
    island.drawOnWholeUnits();
    island.add<Sprite>("quarters.png").at({0, 0});
    ASSERT_TRUE(paint());
    const std::vector<Colour> atRest = shown().pixels;

    island.at({300.3F, 300.2F});
    EXPECT_FALSE(paint()) << "it still stands on the same units";
    island.at({300.7F, 300.2F});
    ASSERT_TRUE(paint());
    const Image moved = shown();
    EXPECT_EQ(moved.pixels, snapshot().pixels);
    EXPECT_NE(moved.pixels, atRest);
    // The red quarter's edge stands on a whole pixel, with no colour of its neighbour blended in; the child
    // (its own centre at the island's lower left corner) too.
    expectPixels(moved, {{250, 325, black},
                         {251, 325, red},
                         {300, 325, red},
                         {301, 325, green},
                         {200, 275, black},
                         {201, 275, red},
                         {250, 275, red},
                         {251, 275, green},
                         {201, 225, blue}});
}

// A tree that sways by a tenth of a unit a frame, and a button that pulses: each is drawn as it was until a
// corner of the box around it and its children has moved by half a pixel, and then just as a whole frame
// draws it, its children with it.
TEST_F(BackBuffer, ANodeWithinHalfAPixelIsDrawnAgainOnlyOnceACornerHasMovedByHalfAPixel) {
    auto& tree = addSquare(layer(), {300, 300}, red);  // its corners 50 units from its centre on each axis
    tree.drawWithinHalfAPixel();
    addSquare(tree, {50, 50}, blue).scale(0.2F);
    ASSERT_TRUE(paint());
    const std::vector<Colour> atRest = shown().pixels;

    struct Step {
        float degrees;
        float scale;
        bool drawn;  // a corner has moved by half a pixel since it was last drawn
    };
    for (const auto [degrees, scale, drawn] :
         {Step{0.3F, 1, false}, Step{0.5F, 1, false}, Step{0.6F, 1, true}, Step{0.6F, 1.006F, false},
          Step{0.6F, 1.011F, true}, Step{0, 1, true}}) {
        tree.rotation(degrees).scale(scale);
        EXPECT_EQ(paint(), drawn) << degrees << " degrees, scaled by " << scale;
        EXPECT_EQ(shown().pixels, snapshot().pixels) << degrees << " degrees, scaled by " << scale;
    }
    EXPECT_EQ(shown().pixels, atRest) << "back where it began";

    // What stands far out below it counts too: turned by a tenth of a degree, the tree's corners move by a
    // tenth of a pixel, and a child 400 units out by seven tenths.
    addSquare(tree, {450, 50}, green).scale(0.2F);
    ASSERT_TRUE(paint());
    tree.rotation(0.1F);
    EXPECT_TRUE(paint());
    EXPECT_EQ(shown().pixels, snapshot().pixels);
}

}  // namespace
}  // namespace zuvo
