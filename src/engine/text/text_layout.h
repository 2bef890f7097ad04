// Breaks a text into lines, between words only, and places them in its box.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_style.h"

namespace zuvo {

class Font;

struct TextLayout {
    struct Line {
        std::u32string text;
        std::size_t start = 0;  // where it begins in the text that was laid out
        float width = 0;
        Vec2 origin;  // the start of its baseline, from the lower left corner of the box
    };

    Size size;
    std::vector<Line> lines;
    Rect extent;  // around the box and the lines, which may stand out of fixed dimensions
};

TextLayout layOut(std::u32string_view text, Font& font, const TextStyle& style);

}  // namespace zuvo
