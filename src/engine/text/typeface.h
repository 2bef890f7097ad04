// One TrueType or OpenType file, at every size: HarfBuzz shapes its text and FreeType fills its outlines.
// Nothing is hinted, so measures are in ems and hold on any display.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/mask.h"

namespace zuvo {

class Typeface {
public:
    struct Glyph {
        const Typeface* typeface;
        unsigned index;
        Vec2 origin;
    };

    struct ShapedText {
        std::vector<Glyph> glyphs;
        float advance = 0;
    };

    // Nothing when the bytes are no such font.
    static std::shared_ptr<const Typeface> parse(std::string bytes);

    explicit Typeface(std::string bytes);
    ~Typeface();

    bool has(char32_t character) const;
    float middle() const;  // of a line, above the baseline

    // Appends a run of one script.
    void shape(std::u32string_view run, ShapedText& text) const;

    Rect ink(unsigned glyph) const;

    // Adds the glyph to the mask; with a `strokeRadius`, a band along its edges instead. All in pixels, from
    // the mask's lower left corner.
    void print(unsigned glyph, Vec2 origin, float size, float strokeRadius, Mask& mask) const;

private:
    struct Handles;

    float ems(long fontUnits) const;

    std::string bytes_;
    std::unique_ptr<Handles> handles_;
};

// The script that a character belongs to, or 0 for those that all share: spaces, digits, joiners, accents.
unsigned scriptOf(char32_t character);

}  // namespace zuvo
