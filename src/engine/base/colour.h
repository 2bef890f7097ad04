// A colour of four bytes, not premultiplied.
#pragma once

#include <algorithm>
#include <cstdint>

namespace zuvo {

// The default is opaque white, which leaves a colour unchanged when multiplied with it.
struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    std::uint8_t alpha = 255;

    constexpr Colour() = default;

    // Takes the low eight bits of each channel.
    constexpr Colour(int red, int green, int blue, int alpha = 255)
        : red(static_cast<std::uint8_t>(red)),
          green(static_cast<std::uint8_t>(green)),
          blue(static_cast<std::uint8_t>(blue)),
          alpha(static_cast<std::uint8_t>(alpha)) {}

    // Channels from 0 to 1; what lies beyond is cut off.
    static constexpr Colour ofFractions(float red, float green, float blue, float alpha) {
        const auto byte = [](float share) {
            // Adding a half before the cut rounds to the nearest byte: 0.5 becomes 127.5, then
            // 128.
            return static_cast<int>(std::clamp(share, 0.0f, 1.0f) * 255 + 0.5f);
        };
        return {byte(red), byte(green), byte(blue), byte(alpha)};
    }

    constexpr bool operator==(const Colour&) const = default;
    // Only the low eight bits count here too, so 256 gives an alpha of 0.
    constexpr Colour withAlpha(int value) const { return {red, green, blue, value}; }
    // Multiplies the channels as shares of 255 and rounds down: 128 times 128 is 16384, which
    // gives 64. The products are formed as `int`, so they do not overflow a byte, and the results
    // stay within 0 to 255.
    constexpr Colour operator*(Colour other) const {
        return {red * other.red / 255, green * other.green / 255, blue * other.blue / 255,
                alpha * other.alpha / 255};
    }
};

namespace colours {
constexpr Colour white{255, 255, 255};
constexpr Colour black{0, 0, 0};
constexpr Colour red{255, 0, 0};
constexpr Colour green{0, 255, 0};
constexpr Colour blue{0, 0, 255};
constexpr Colour yellow{255, 255, 0};
constexpr Colour magenta{255, 0, 255};
constexpr Colour orange{255, 127, 0};
constexpr Colour clear{0, 0, 0, 0};
}  // namespace colours

}  // namespace zuvo
