/*
 * Scenes of clipping nodes are drawn and compared at chosen pixels, most of them just inside or
 * just outside an expected edge. A clip's stencil says where its children may show, and a flood of
 * one colour as the child makes that shape visible.
 */
#include "engine/render/clipping_node.h"
#include "engine/render/draw_node.h"
#include "engine/render/drawing_test.h"

namespace zuvo {
namespace {

using namespace colours;

class Clipping : public DrawingTest {
protected:
    Clipping() { writeQuarters("quarters.png"); }
    // The square is 100 wide, so at 11 times its size it covers the frame, and every edge seen is
    // the clip's.
    void flood(Node& parent, Colour colour) { addSquare(parent, frame::centre, colour).scale(11); }
};

TEST_F(Clipping, AStencilCutsByItsBoxOrByItsAlpha) {
    auto& clip = layer().add<ClippingNode>().at({100, 0});
    // With the clip at (100, 0) the picture's centre is at (200, 100), and its box spans 150 to
    // 250.
    clip.stencil().add<Sprite>("quarters.png").at({100, 100});
    flood(clip, yellow);
    addSquare(layer(), {500, 500}, green);

    // Without a threshold the whole box lets through, its transparent quarters too; x = 250 is
    // already outside.
    expectFrame({{175, 125, yellow}, {225, 75, yellow}, {250, 75, black}, {500, 500, green}});
    clip.alphaThreshold(0.05);
    expectFrame({{175, 125, yellow}, {225, 75, black}, {250, 75, black}});
    clip.inverted(true);
    expectFrame({{175, 125, black}, {225, 75, yellow}, {250, 75, yellow}, {500, 500, green}});
}

// One upright picture's box cuts as the scissor does; turned or hidden, it still cuts as a stencil.
TEST_F(Clipping, ABoxThatTurnsOrHidesCutsByItsShape) {
    auto& clip = layer().add<ClippingNode>();
    Sprite& box = addSquare(clip.stencil(), {300, 300}, white).rotation(45);
    flood(clip, yellow);
    // Turned by 45 degrees, the square reaches about 70.7 along the axes instead of 50, so 360 is
    // inside and the old corner at (345, 345) is not.
    expectFrame({{300, 300, yellow}, {360, 300, yellow}, {345, 345, black}, {375, 300, black}});
    box.rotation(0);
    expectFrame({{345, 345, yellow}, {360, 300, black}});
    box.hide();
    expectFrame({{300, 300, black}});
}

TEST_F(Clipping, NestedClipsCombineAndSiblingsDoNot) {
    auto& outer = layer().add<ClippingNode>();
    addSquare(outer.stencil(), {200, 200}, white).scale(3);

    auto& holed = outer.add<ClippingNode>().inverted(true).alphaThreshold(0.05);
    holed.stencil().add<Sprite>("quarters.png").at({200, 200});
    flood(holed, yellow);

    auto& spot = outer.add<ClippingNode>();
    spot.stencil().add<DrawNode>().dot({350, 100}, 20, white);
    flood(spot, blue);

    auto& apart = layer().add<ClippingNode>();
    addSquare(apart.stencil(), {600, 200}, white);
    flood(apart, red);

    expectFrame({{100, 100, yellow}, {175, 225, black}, {225, 175, yellow}, {400, 200, black}});
    // The outer clip ends at x = 350 and halves the dot. The point (332, 82) lies in the dot's box
    // but about 25 from its centre, beyond the radius of 20, so the other clip's yellow shows.
    expectFrame({{340, 100, blue}, {360, 100, black}, {332, 82, yellow}, {600, 200, red}});
}

TEST_F(Clipping, BoxesCutToTheirOverlap) {
    struct Peephole : Node {
        void drawWithChildren(Renderer& renderer, const Transform& toTarget) override {
            renderer.clipped({{}, {100, 100}}, toTarget, [&] { Node::drawWithChildren(renderer, toTarget); });
        }
    };
    auto& outer = layer().add<Peephole>().at({100, 100});
    // Added first but raised by z, so that red lies over the blue flood.
    flood(outer.add<Peephole>().at({50, 50}).z(1), red);
    flood(outer, blue);
    addSquare(layer(), {500, 500}, green);
    // The boxes span 100 to 200 and 150 to 250, so red is left only from 150 up to, but not
    // including, 200.
    expectFrame({{99, 100, black}, {100, 100, blue}, {150, 150, red}, {199, 199, red}, {200, 199, black}});
    expectFrame({{199, 200, black}, {500, 500, green}});
}

}  // namespace
}  // namespace zuvo
