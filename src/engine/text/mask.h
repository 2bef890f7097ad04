// How much of each pixel a layer of text covers: the letters, their outline or their glow.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/texture.h"

namespace zuvo {

struct Mask {
    Mask(int width, int height);

    // Spreads the coverage by up to twice `radius` pixels, fading as it goes.
    Mask halo(int radius) const;

    // Lays it over an image of its own size, moved to the right and upwards.
    void paintOn(Image& image, Colour colour, int right = 0, int up = 0) const;

    int width;
    int height;
    std::vector<std::uint8_t> coverage;  // rows from the top
};

}  // namespace zuvo
