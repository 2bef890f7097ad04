/*
 * Blurs masks for a glow and blends them onto an image. `halo` runs `smearedAndTurned` four times;
 * each run blurs one way and swaps rows with columns, so an even number is needed to bring the
 * mask back to its shape. `paintOn` mixes the colour into each covered pixel through `over`.
 */
#include "engine/text/mask.h"

#include <algorithm>

namespace zuvo {
namespace {

// Averages along the rows and writes them as columns, so that two calls blur both ways.
Mask smearedAndTurned(const Mask& mask, int radius) {
    Mask turned(mask.height, mask.width);
    for (int y = 0; y < mask.height; ++y) {
        const auto at = [&](int x) {
            return x >= 0 && x < mask.width ? mask.coverage[y * mask.width + x] : 0;
        };
        int sum = 0;
        // Starts left of the row so that the sum is full when the first pixel is written; each
        // step adds the pixel that enters and takes off the one that leaves. With radius 1, 0 0
        // 255 0 becomes 0 85 85 85.
        for (int x = -radius; x < mask.width; ++x) {
            sum += at(x + radius) - at(x - radius - 1);
            if (x >= 0)
                turned.coverage[x * turned.width + y] = static_cast<std::uint8_t>(sum / (2 * radius + 1));
        }
    }
    return turned;
}

Colour over(Colour top, Colour below) {
    // These cases need no mixing, and the second keeps `alpha` below from being 0 as a divisor.
    if (top.alpha == 255 || below.alpha == 0) return top;
    const int through = below.alpha * (255 - top.alpha) / 255;
    const int alpha = top.alpha + through;
    const auto mix = [&](int upper, int lower) { return (upper * top.alpha + lower * through) / alpha; };
    return {mix(top.red, below.red), mix(top.green, below.green), mix(top.blue, below.blue), alpha};
}

}  // namespace

Mask::Mask(int width, int height)
    : width(width), height(height), coverage(static_cast<std::size_t>(width * height)) {}

Mask Mask::halo(int radius) const {
    Mask blurred = *this;
    for (int pass = 0; pass < 4; ++pass) blurred = smearedAndTurned(blurred, radius);
    // A blur leaves half the coverage at a letter's edge, where the halo should be full.
    for (std::uint8_t& value : blurred.coverage) value = static_cast<std::uint8_t>(std::min(2 * value, 255));
    return blurred;
}

// The loops skip what would land outside the image: at width 10 and `right` 3, only columns 0 to 6
// are painted.
void Mask::paintOn(Image& image, Colour colour, int right, int up) const {
    for (int y = std::max(0, up); y < std::min(height, height + up); ++y) {
        for (int x = std::max(0, -right); x < std::min(width, width - right); ++x) {
            const int alpha = coverage[y * width + x] * colour.alpha / 255;
            Colour& pixel = image.pixels[(y - up) * width + x + right];
            if (alpha > 0) pixel = over(colour.withAlpha(alpha), pixel);
        }
    }
}

}  // namespace zuvo
