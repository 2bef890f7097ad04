// What a label needs of a font, be it made of outlines or of a picture: measures, and a picture of set text.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/text/text_layout.h"

namespace zuvo {

// Parts of one texture, placed in the label's space. Without a texture there is nothing to see.
struct TextPicture {
    std::shared_ptr<Texture> texture;
    std::vector<Quad> quads;
};

// Measures are in ems: multiples of the font size.
class Font {
public:
    // The same for every font, so that a label's box does not depend on which font stands in for its own.
    static constexpr float lineHeight = 1.25F;

    virtual ~Font() = default;

    virtual float advance(std::u32string_view text) = 0;
    virtual float baseline() = 0;  // below the top of a line

    // Around the letters of the laid-out text, in the label's space: a descender or an accent may reach out
    // of its lines. A bitmap font's letters stand within their lines.
    virtual Rect ink(const TextLayout& layout, float fontSize);

    // `density` is in pixels for one unit of the label's space.
    virtual TextPicture paint(const TextLayout& layout, const TextStyle& style, float density) = 0;
};

// Nothing when the file is missing or damaged, or lacks a character of `text`.
std::unique_ptr<Font> openBitmapFont(const std::string& file, std::u32string_view text);

// What the named font lacks comes from the fallback fonts; what they lack too is left out.
std::unique_ptr<Font> openOutlineFont(const std::string& name);

}  // namespace zuvo
