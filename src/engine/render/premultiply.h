// Between the colours that screens and files use and those of the GPU, which are multiplied by their alpha.
#pragma once

#include <algorithm>

#include "engine/base/colour.h"

namespace zuvo {

constexpr Colour premultiplied(Colour colour) {
    const auto scaled = [&](int channel) { return (channel * colour.alpha + 127) / 255; };
    return {scaled(colour.red), scaled(colour.green), scaled(colour.blue), colour.alpha};
}

constexpr Colour unpremultiplied(Colour colour) {
    if (colour.alpha == 255) return colour;
    if (colour.alpha == 0) return colours::clear;
    const auto scaled = [&](int channel) {
        return std::min(255, (channel * 255 + colour.alpha / 2) / colour.alpha);
    };
    return {scaled(colour.red), scaled(colour.green), scaled(colour.blue), colour.alpha};
}

}  // namespace zuvo
