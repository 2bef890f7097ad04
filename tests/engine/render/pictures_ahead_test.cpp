#include "engine/render/pictures_ahead.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/render/drawing_test.h"
#include "engine/render/gpu.h"
#include "engine/storage/files.h"

namespace zuvo {
namespace {

using namespace colours;
using testing::ElementsAre;
using testing::HasSubstr;

// With pictures prepared on their own thread, as in a window.
class PicturesAhead : public DrawingTest {
protected:
    PicturesAhead() { picturesAhead::setEnabled(true); }
    ~PicturesAhead() override { picturesAhead::setEnabled(false); }

    // 1000 x 800, transparent but for a square of 100 x 100 at the centre, so that only the square is stored.
    void writeMostlyEmpty(const std::string& name, Colour square) {
        Image image{1000, 800};
        image.pixels.assign(1000 * 800, {255, 255, 255, 0});
        for (int y = 350; y < 450; ++y) {
            for (int x = 450; x < 550; ++x) image.pixels[static_cast<std::size_t>(y * 1000 + x)] = square;
        }
        ASSERT_TRUE(image.savePng(assets.path() / name));
    }

    // Columns of one pixel, black and white by turns, above a red half.
    void writeStripes(const std::string& name) {
        Image image{256, 256};
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x) image.pixels.push_back(y >= 128 ? red : x % 2 ? white : black);
        }
        ASSERT_TRUE(image.savePng(assets.path() / name));
    }
};

TEST_F(PicturesAhead, ANewScenesPicturesAreDrawnAsThoseDecodedWhenFirstDrawn) {
    writeQuarters("quarters.png");
    writeMostlyEmpty("square.png", {0, 0, 255, 128});
    writePicture("photo.jpg", 30, 20, green);
    const auto addPictures = [](Node& screen) {
        screen.add<Sprite>("quarters.png").at({100, 100});
        screen.add<Sprite>("square.png").at({600, 400});
        screen.add<Sprite>("photo.jpg").at({300, 600});
    };
    const std::initializer_list<Spot> seen = {
        {75, 125, red},          {125, 125, green}, {75, 75, blue},    {125, 75, black},
        {600, 400, {0, 0, 128}}, {530, 400, black}, {300, 600, green},
    };
    auto scene = makeScene<Layer>();
    addPictures(scene->screen());
    director::replaceScene(std::move(scene));
    wait(frame::interval);
    EXPECT_TRUE(picturesAhead::ready());
    expectFrame(seen);

    picturesAhead::setEnabled(false);
    Texture::purgeCache();
    layer().removeChildren();
    addPictures(layer());
    expectFrame(seen);
    EXPECT_THAT(complaints, ElementsAre());
}

TEST_F(PicturesAhead, ADamagedPictureIsStillOneLogLineAndAnEmptySprite) {
    writeQuarters("good.png");
    std::string png = *files::read("good.png");
    writeAsset("noise.png", png.replace(png.find("IDAT") + 4, 8, "scramble"));
    auto& sprite = layer().add<Sprite>("noise.png").at({100, 100});
    addSquare(sprite, {}, green);
    picturesAhead::finish();
    EXPECT_THAT(complaints, ElementsAre());

    expectFrame({{50, 50, green}, {75, 125, black}});
    EXPECT_THAT(complaints, ElementsAre(HasSubstr("noise.png")));
}

// Mipmaps average each square of four pixels, wherever the picture was first drawn large or small.
TEST_F(PicturesAhead, APictureDrawnSmallIsAveragedAndNotThinnedOut) {
    writeStripes("stripes.png");
    const Colour grey{128, 128, 128};
    layer().add<Sprite>("stripes.png").at({100, 100}).scale(0.25F);
    auto& later = layer().add<Sprite>("stripes.png").at({600, 400});
    expectFrame({{100, 110, grey}, {100, 90, red}, {601, 450, white}, {602, 450, black}});

    later.scale(0.25F);
    expectFrame({{600, 410, grey}, {600, 390, red}});
}

// Its pixels went once it was on the GPU: they are prepared again while it shrinks, before it needs them.
TEST_F(PicturesAhead, APictureThatShrinksHasItsMipmapsReadyWhenItIsSmall) {
    writeStripes("stripes.png");
    const Colour grey{128, 128, 128};
    auto& sprite = layer().add<Sprite>("stripes.png").at({600, 400});
    expectFrame({{601, 450, white}, {602, 450, black}});
    sprite.scale(0.8F);
    snapshot();
    picturesAhead::finish();
    std::filesystem::remove(assets.path() / "stripes.png");
    sprite.scale(0.25F);
    expectFrame({{600, 410, grey}, {600, 390, red}});
    EXPECT_THAT(complaints, ElementsAre());
}

// What a scene shows only later, such as its star screen, is prepared while it plays: the file is not read
// again when it is first drawn.
TEST_F(PicturesAhead, APictureThatASceneShowsLaterIsReadyWhenItComes) {
    writePicture("first.png", 200, 200, green);
    writePicture("later.png", 200, 200, red);
    auto scene = makeScene<Layer>();
    scene->screen().add<Sprite>("first.png").at({100, 100});
    auto& later = scene->screen().add<Sprite>("later.png").at({600, 400}).hide();
    director::replaceScene(std::move(scene));
    wait(frame::interval);
    picturesAhead::finish();
    std::filesystem::remove(assets.path() / "later.png");
    for (int frame = 0; frame < 3; ++frame) {
        snapshot();
        wait(frame::interval);
    }
    later.show();
    expectFrame({{100, 100, green}, {600, 400, red}});
    EXPECT_THAT(complaints, ElementsAre());
}

// A panel that grows from nothing, a character that slides in and a picture that fades in come in the first
// frames: they are prepared before the first, with what it shows. Each is large, so that the thread would
// still be at them if the hand-over waited only for what is in view.
TEST_F(PicturesAhead, WhatGrowsSlidesOrFadesInIsPreparedBeforeTheFirstFrame) {
    writePicture("shown.png", 100, 100, green);
    auto scene = makeScene<Layer>();
    scene->screen().add<Sprite>("shown.png").at({100, 100});
    for (int each = 0; each < 3; ++each) {
        for (const std::string kind : {"growing", "sliding", "fading"}) {
            const std::string name = fmt::format("{}_{}.png", kind, each);
            writeMostlyEmpty(name, red);
            auto& sprite = scene->screen().add<Sprite>(name).at({512, 384});
            if (kind == "growing") sprite.scale(0);
            if (kind == "sliding") sprite.at({-2000, 384});
            if (kind == "fading") sprite.opacity(0);
        }
    }
    director::replaceScene(std::move(scene));
    wait(frame::interval);
    EXPECT_TRUE(picturesAhead::ready());
    expectFrame({{100, 100, green}, {512, 384, black}});
    EXPECT_THAT(complaints, ElementsAre());
}

TEST_F(PicturesAhead, APictureHiddenAtFirstIsDrawnWhenShown) {
    writePicture("hidden.png", 200, 200, red);
    auto& hidden = layer().add<Sprite>("hidden.png").at({100, 100}).hide();
    picturesAhead::finish();
    for (int frame = 0; frame < 3; ++frame) {
        snapshot();
        wait(frame::interval);
    }
    hidden.show();
    expectFrame({{100, 100, red}});
}

}  // namespace
}  // namespace zuvo
