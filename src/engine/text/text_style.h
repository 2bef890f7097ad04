// How a label sets and paints its text. Lengths are in design units.
#pragma once

#include <optional>

#include "engine/base/colour.h"
#include "engine/base/geometry.h"

namespace zuvo {

enum class Align { left, centre, right };
enum class VerticalAlign { top, middle, bottom };

struct TextStyle {
    struct Outline {
        Colour colour;
        float width = 0;
    };

    struct Shadow {
        Colour colour;
        Vec2 offset;
    };

    float fontSize = 0;
    Size dimensions;
    Align align = Align::left;
    VerticalAlign verticalAlign = VerticalAlign::top;

    Colour colour;
    std::optional<Outline> outline;
    std::optional<Shadow> shadow;
    std::optional<Colour> glow;
};

}  // namespace zuvo
