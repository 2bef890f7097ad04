// Pixels that the CPU draws from and into: premultiplied, rows from the top, each pixel's bytes in the order
// in which most windows hold theirs, so that a frame can be drawn straight into the window. A picture drawn
// much smaller than it is draws from a copy made at about that size.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/prepared_picture.h"

union pixman_image;

namespace zuvo {

// A pixel as the CPU draws it: premultiplied, its bytes blue, green, red and alpha.
struct Pixel {
    std::uint8_t blue = 0;
    std::uint8_t green = 0;
    std::uint8_t red = 0;
    std::uint8_t alpha = 0;

    constexpr bool operator==(const Pixel&) const = default;
};

constexpr Pixel pixelOf(Colour colour) {
    return {.blue = colour.blue, .green = colour.green, .red = colour.red, .alpha = colour.alpha};
}
constexpr Colour colourOf(Pixel pixel) {
    return {pixel.red, pixel.green, pixel.blue, pixel.alpha};
}

// Red and blue change places in each of `count` pixels of four bytes, from one order to the other: `into`
// may be `from`.
void swapRedAndBlue(const void* from, void* into, std::size_t count);

// Each channel of each pixel, alpha too, multiplied by the colour's, rounded: `into` may be `from`. Where
// `wholeAlpha`, the pixels' alpha counts as 255, as an opaque picture's, whose alpha is never read.
void multiplyChannels(const Pixel* from, Pixel* into, std::size_t count, Colour by, bool wholeAlpha = false);

class CpuPicture {
public:
    // Transparent pixels of its own; `opaque` for a frame, whose alpha is never read.
    CpuPicture(int width, int height, bool opaque = false);
    // The part of a picture that its pixels hold, in the order of the CPU's pixels from then on.
    explicit CpuPicture(PreparedPicture picture);
    // Pixels that another owns, such as a window's, for a frame.
    CpuPicture(int width, int height, Pixel* pixels);
    CpuPicture(const CpuPicture&) = delete;
    CpuPicture& operator=(const CpuPicture&) = delete;
    ~CpuPicture();

    int width() const { return width_; }
    int height() const { return height_; }
    std::span<Pixel> pixels() const { return pixels_; }
    pixman_image* image() const { return image_; }
    bool opaque() const { return opaque_; }

    // Halved `number` times, each pixel the average of four; 0 is the picture itself.
    CpuPicture& level(int number);
    int levels() const;  // down to one pixel

    // A copy with each channel, alpha too, multiplied by the colour's: kept for a colour asked for again in
    // a later frame, so that a picture tinted alike from frame to frame is multiplied once. Null until then.
    CpuPicture* tinted(Colour colour);
    // A frame begins: what the regions of one frame ask for, each in its turn, counts as asked once.
    static void beginFrame();

    // The pixels were drawn into: the smaller and tinted copies are made afresh.
    void changed() {
        smaller_.reset();
        tints_.clear();
    }

    // One byte for each pixel, for the masks that cut what is drawn. Cleared when first asked for.
    std::span<std::uint8_t> stencil();

private:
    void wrap();

    int width_ = 0;
    int height_ = 0;
    bool opaque_ = false;
    PreparedPicture prepared_;
    PixelBuffer own_;
    std::span<Pixel> pixels_;
    pixman_image* image_ = nullptr;
    std::unique_ptr<CpuPicture> smaller_;
    struct Tint {
        Colour colour;
        std::uint64_t firstAsked = 0;        // the frame
        std::unique_ptr<CpuPicture> pixels;  // null while the colour has been asked for only once
    };
    std::vector<Tint> tints_;  // the latest first
    std::vector<std::uint8_t> stencil_;
};

}  // namespace zuvo
