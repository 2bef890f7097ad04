#include "engine/render/cpu_picture.h"

#include <gtest/gtest.h>

#include <vector>

namespace zuvo {
namespace {

// Every value of a channel, times a few tints, in runs that end between whole groups of four pixels.
TEST(CpuPictures, MultiplyingChannelsRoundsEachAsDividingBy255) {
    std::vector<Pixel> pixels;
    for (int value = 0; value < 256; ++value) {
        const auto channel = static_cast<std::uint8_t>(value);
        pixels.push_back({.blue = channel,
                          .green = static_cast<std::uint8_t>(255 - value),
                          .red = static_cast<std::uint8_t>(value / 2),
                          .alpha = channel});
    }
    pixels.push_back({.blue = 7, .green = 8, .red = 9, .alpha = 10});  // 257: a pixel after the last four
    const auto times = [](int channel, int by) {
        return static_cast<std::uint8_t>((channel * by + 127) / 255);
    };
    for (const Colour tint : {Colour{255, 255, 255, 255}, Colour{128, 64, 1, 200}, Colour{0, 255, 17, 99}}) {
        for (const bool wholeAlpha : {false, true}) {
            std::vector<Pixel> tinted(pixels.size());
            multiplyChannels(pixels.data(), tinted.data(), pixels.size(), tint, wholeAlpha);
            for (std::size_t at = 0; at < pixels.size(); ++at) {
                const Pixel from = pixels[at];
                const Pixel wanted{.blue = times(from.blue, tint.blue),
                                   .green = times(from.green, tint.green),
                                   .red = times(from.red, tint.red),
                                   .alpha = times(wholeAlpha ? 255 : from.alpha, tint.alpha)};
                ASSERT_EQ(tinted[at], wanted) << "pixel " << at;
            }
        }
    }
}

// The regions of one frame ask for the same tint in turn: only a tint asked for again in a later frame is
// worth a copy, and then it is kept.
TEST(CpuPictures, ATintIsCopiedWhenALaterFrameAsksForItAgain) {
    CpuPicture picture(3, 2);
    for (Pixel& pixel : picture.pixels()) pixel = pixelOf({200, 100, 50, 255});
    const Colour tint{255, 0, 128, 128};
    CpuPicture::beginFrame();
    EXPECT_EQ(picture.tinted(tint), nullptr);
    EXPECT_EQ(picture.tinted(tint), nullptr);
    CpuPicture::beginFrame();
    CpuPicture* copy = picture.tinted(tint);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(colourOf(copy->pixels()[5]), (Colour{200, 0, 25, 128}));
    CpuPicture::beginFrame();
    EXPECT_EQ(picture.tinted(tint), copy);
    picture.changed();
    EXPECT_EQ(picture.tinted(tint), nullptr);
}

}  // namespace
}  // namespace zuvo
