#include "engine/render/drawing_test.h"
#include "engine/render/progress_bar.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"

namespace zuvo {
namespace {

using namespace colours;
class Sprites : public DrawingTest {
protected:
    // What `picture` looks like over four colours, drawn as given and then with a speck of red in its top
    // left corner, which makes it a picture like any other.
    void drawAndSpeck(Image picture, Vec2 at, float scale, Image& drawn, Image& specked) {
        ASSERT_TRUE(picture.savePng(assets.path() / "given.png"));
        picture.pixels.front() = red;
        ASSERT_TRUE(picture.savePng(assets.path() / "specked.png"));
        writeQuarters("quarters.png");
        layer().add<Sprite>("quarters.png").at({400, 300}).scale(4);
        const auto drawnOver = [&](const std::string& name) {
            auto& sprite = layer().add<Sprite>(name).at(at).scale(scale);
            Image frame = snapshot();
            sprite.remove();
            return frame;
        };
        drawn = drawnOver("given.png");
        specked = drawnOver("specked.png");
    }

    // From `left`, `bottom` up to `right`, `top`, pixels from the bottom left.
    static void expectAlike(const Image& one, const Image& other, int left, int bottom, int right, int top) {
        for (int y = bottom; y < top; ++y) {
            for (int x = left; x < right; ++x) {
                const std::size_t at = static_cast<std::size_t>((one.height - 1 - y) * one.width + x);
                ASSERT_EQ(one.pixels[at], other.pixels[at]) << "at " << x << ", " << y;
            }
        }
    }
};

TEST_F(Sprites, DrawByZThenInTheOrderAdded) {
    addSquare(layer(), {100, 100}, red).z(1);
    addSquare(layer(), {150, 100}, green);
    auto& last = addSquare(layer(), {200, 100}, blue);
    addSquare(last, {100, 50}, yellow).z(-1);
    expectFrame({{149, 100, red}, {150, 100, blue}, {249, 100, blue}, {250, 100, yellow}, {300, 100, black}});
}

TEST_F(Sprites, AGlobalLevelDrawsAcrossTheSceneThenByTheTree) {
    auto& low = addSquare(layer(), {100, 100}, red).z(1);
    auto& high = addSquare(layer(), {150, 100}, blue).z(2);
    // Above its parent's sibling, with the child that has no level of its own.
    auto& raised = addSquare(low, {100, 50}, green).globalZ(1);
    addSquare(raised, {50, 50}, white).scale(0.2F);
    // Of two at one level, the later in the tree is in front.
    addSquare(high, {130, 50}, yellow).globalZ(1);
    // Behind everything that has no level.
    addSquare(high, {-20, 50}, magenta).globalZ(-1);
    expectFrame({{101, 100, green},
                 {149, 100, white},
                 {175, 100, green},
                 {185, 100, yellow},
                 {55, 100, red},
                 {45, 100, magenta}});
    raised.globalZ(0);
    expectFrame({{101, 100, blue}, {185, 100, yellow}});
}

TEST_F(Sprites, TintAndOpacityBlendAndReachOnlyTheItemsOfAMenu) {
    writePicture("veil.png", 100, 100, {255, 200, 0, 128});
    addSquare(layer(), {100, 100}, blue).scale(6, 1);
    auto& faded = addSquare(layer(), {100, 100}, red).opacity(51);
    addSquare(faded, {50, 150}, white);
    layer().add<Sprite>("veil.png").at({200, 100});
    layer().add<Sprite>("veil.png").at({300, 100}).tint(green).opacity(128);
    addSquare(layer().add<Menu>().at({500, 100}).tint(red).opacity(51), {}, white);
    expectFrame({{100, 100, {51, 0, 204}},
                 {100, 200, white},
                 {200, 100, {128, 100, 127}},
                 {300, 100, {0, 50, 191}},
                 {500, 100, {51, 0, 0}}});
}

// Frame after frame, upright and turned, whether the tint was multiplied as it was drawn or kept.
TEST_F(Sprites, ATintLooksTheSameFrameAfterFrame) {
    writePicture("veil.png", 100, 100, {255, 200, 0, 128});
    addSquare(layer(), {500, 100}, white).scale(10, 2);
    layer().add<Sprite>("veil.png").at({100, 100}).tint(green).opacity(128);
    layer().add<Sprite>("veil.png").at({300, 100}).tint(red).opacity(128).rotation(30);
    layer().add<Sprite>("veil.png").at({500, 100}).tint(green).rotation(30);
    layer().add<Sprite>("veil.png").at({700, 100}).tint(red);
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        expectFrame({{100, 100, {191, 241, 191}},
                     {300, 100, {255, 191, 191}},
                     {500, 100, {127, 227, 127}},
                     {700, 100, {255, 127, 127}},
                     {790, 100, white}});
    }
}

TEST_F(Sprites, FlipTurnAndShowParts) {
    writeQuarters("quarters.png");
    layer().add<Sprite>("quarters.png").at({100, 100});
    layer().add<Sprite>("quarters.png").at({300, 100}).flipX(true);
    layer().add<Sprite>("quarters.png").at({500, 100}).flipY(true);
    layer().add<Sprite>("quarters.png").at({700, 100}).rotation(90);
    const auto& part =
        layer().add<Sprite>("quarters.png", Rect{{40, 0}, {60, 20}}).at({100, 300}).flipX(true);

    EXPECT_EQ(part.size(), Size(60, 20));
    expectFrame({{75, 125, red}, {125, 125, green}, {75, 75, blue}, {125, 75, black}});
    expectFrame({{325, 125, red}, {325, 75, blue}, {475, 75, red}, {475, 125, blue}, {725, 125, red}});
    expectFrame({{70, 300, green}, {119, 300, green}, {120, 300, red}, {130, 300, black}, {100, 310, black}});
}

TEST_F(Sprites, EmptyMarginsDoNotShiftThePicture) {
    Image image{100, 100, std::vector(100 * 100, clear)};
    image.pixels[20 * 100 + 10] = red;
    ASSERT_TRUE(image.savePng(assets.path() / "speck.png"));
    layer().add<Sprite>("speck.png").at({50, 50});
    layer().add<Sprite>("speck.png").at({250, 50}).flipX(true).flipY(true);
    expectFrame({{10, 79, red}, {11, 79, black}, {10, 80, black}, {289, 20, red}, {288, 20, black}});
}

// A picture of one colour is drawn as a fill: it must give the pixels that its picture would.
TEST_F(Sprites, APictureOfOneColourLooksAsOneWithASpeck) {
    constexpr Colour colour{40, 90, 200, 130};
    Image plain;
    Image withSpeck;
    ASSERT_NO_FATAL_FAILURE(
        drawAndSpeck({200, 150, std::vector(200 * 150, colour)}, {400.3F, 300.6F}, 1.7F, plain, withSpeck));
    expectAlike(plain, withSpeck, 200, 300, 600, 400);  // the lower part of it, and below
    expectPixels(plain, {{300, 240, {20, 46, 227}}});   // over blue
}

// Drawn pixel for pixel, a picture whose rows are each of one colour is drawn as a fill for each run of like
// rows, some transparent and some opaque: it must give the pixels that its picture would.
TEST_F(Sprites, APictureOfRowsOfOneColourLooksAsOneWithASpeck) {
    constexpr std::array shades{Colour{40, 90, 200, 130}, Colour{255, 255, 255, 77}, Colour{10, 200, 30, 255},
                                Colour{0, 0, 0, 0}, Colour{200, 20, 20, 5}};
    Image rows{200, 150};
    for (int y = 0; y < 150; ++y) rows.pixels.insert(rows.pixels.end(), 200, shades[(y / 7) % shades.size()]);
    Image banded;
    Image withSpeck;
    ASSERT_NO_FATAL_FAILURE(drawAndSpeck(std::move(rows), {400, 300}, 1, banded, withSpeck));
    expectAlike(banded, withSpeck, 280, 200, 520, 374);  // all but its top row, and around it
}

TEST_F(Sprites, FineDetailAveragesWhenShownSmall) {
    Image stripes{400, 400};
    for (int index = 0; index < 400 * 400; ++index) stripes.pixels.push_back(index % 2 ? white : black);
    ASSERT_TRUE(stripes.savePng(assets.path() / "stripes.png"));
    layer().add<Sprite>("stripes.png").at({100, 100}).scale(0.2);
    expectFrame({{100, 100, {128, 128, 128}}, {101, 100, {128, 128, 128}}});
}

// Such as a label's: pixels that come from no file give their mipmaps as they go to the GPU.
TEST_F(Sprites, PixelsFromNoFileAverageWhenShownSmallAfterLarge) {
    struct Stripes : Node {
        std::shared_ptr<Texture> texture = [] {
            Image stripes{400, 400};
            for (int index = 0; index < 400 * 400; ++index)
                stripes.pixels.push_back(index % 2 ? white : black);
            return Texture::of(std::move(stripes));
        }();
        void draw(Renderer& renderer, const Transform& toTarget) override {
            renderer.draw(*texture, {{{-200, -200}, {400, 400}}, {{}, {400, 400}}, white}, toTarget);
        }
    };
    auto& stripes = layer().add<Stripes>().at({300, 300});
    expectFrame({{300, 300, black}, {301, 300, white}});
    stripes.scale(0.2);
    expectFrame({{300, 300, {128, 128, 128}}, {301, 300, {128, 128, 128}}});
}

TEST_F(Sprites, AdditiveLightAddsUp) {
    struct Glow : Node {
        void draw(Renderer& renderer, const Transform& toTarget) override {
            const auto texture = Texture::of({1, 1, {white}});  // gone before its batch is drawn
            renderer.draw(*texture, {frame::box, {{}, {1, 1}}, {200, 200, 0, 128}, Blend::additive},
                          toTarget);
        }
    };
    struct PictureGlow : Node {
        void draw(Renderer& renderer, const Transform& toTarget) override {
            const auto texture = Texture::of({2, 1, {white, {0, 0, 0, 255}}});
            renderer.draw(*texture,
                          {{{300, 0}, {200, 200}}, {{}, {2, 1}}, {200, 200, 0, 128}, Blend::additive},
                          toTarget);
        }
    };
    addSquare(layer(), {100, 100}, {100, 0, 255});
    addSquare(layer(), {350, 100}, {100, 0, 255});
    layer().add<Glow>();
    layer().add<PictureGlow>();
    expectFrame({{100, 100, {200, 100, 255}}, {310, 100, {255, 200, 255}}, {490, 100, {100, 100, 0}}});
}

TEST_F(Sprites, AProgressBarUncoversItsPictureFromTheMidpoint) {
    writeQuarters("bar.png");
    auto& road = layer().add<ProgressBar>("bar.png", Vec2{0, 0.5}, Vec2{1, 0}).at({100, 100});
    auto& pot = layer().add<ProgressBar>("bar.png", Vec2{0.5, 0}, Vec2{0, 1}).at({300, 100});
    expectFrame({{50, 125, black}, {275, 50, black}});

    road.percentage(60);
    pot.percentage(30);
    expectFrame({{50, 125, red}, {109, 125, green}, {110, 125, black}, {275, 79, blue}, {275, 80, black}});
    EXPECT_EQ(road.percentage(133).percentage(), 100);
    expectFrame({{149, 125, green}});
}

}  // namespace
}  // namespace zuvo
