/*
 * Paints nodes into a RenderTexture, either bit by bit between frames or as a whole tree saved to
 * a PNG, and checks the resulting pixels.
 */
#include "engine/render/render_texture.h"

#include "engine/render/clipping_node.h"
#include "engine/render/drawing_test.h"
#include "engine/storage/files.h"

namespace zuvo {
namespace {

using namespace colours;
using RenderTextures = DrawingTest;

TEST_F(RenderTextures, KeepWhatWasPaintedBetweenFrames) {
    addSquare(layer(), {500, 500}, green);
    auto& surface = layer().add<RenderTexture>(frame::size).at(frame::centre);
    expectFrame({{500, 500, green}});

    writePicture("brush.png", 10, 10);
    Sprite brush("brush.png");
    surface.paint(brush.at({100, 50}).tint(red));
    expectFrame({{100, 50, red}});
    // The brush is 10 wide, so this covers x from 100 to 110 and leaves 95 to 100 red from the
    // earlier paint.
    surface.paint(brush.at({105, 50}).tint(blue));
    expectFrame({{99, 50, red}, {100, 50, blue}, {500, 500, green}});
}

TEST_F(RenderTextures, SaveATreeOverATransparentGround) {
    auto& certificate = addSquare(layer(), {50, 50}, orange).opacity(128);
    auto& clip = certificate.add<ClippingNode>();
    // Positions count from the certificate's lower left corner, here (0, 0): the stencil spans x
    // from 50 to 150, the blue square 100 to 200, so blue shows only from 100 to 150.
    addSquare(clip.stencil(), {100, 150}, white);
    addSquare(clip, {150, 150}, blue);
    addSquare(certificate, {50, 50}, red).hide();

    ASSERT_TRUE(RenderTexture({200.7, 300}).paint(certificate).savePng("ScreenShot.png"));

    const auto saved = decodePicture(*files::read((writable.path() / "ScreenShot.png").string()));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width, 200);
    expectPixels(*saved,
                 {{50, 50, orange.withAlpha(128)}, {125, 150, blue}, {175, 150, clear}, {50, 250, clear}});
}

}  // namespace
}  // namespace zuvo
