/*
 * Turns placed glyphs into one image and returns it as a texture with a single quad. A box around
 * everything to be painted fixes the canvas, whose density and corner map the label's space to
 * pixels. The letters are printed into one mask and, widened by the outline, into a second;
 * shadow, glow and outline are painted from the second, the letters from the first.
 */
#include "engine/text/glyph_painter.h"

#include <algorithm>
#include <cmath>

namespace zuvo {
namespace {

using Glyphs = std::vector<Typeface::Glyph>;

constexpr float longestSide = 2040;  // with its border, within the 2048 pixels that every GPU takes
constexpr int border = 2;

int rounded(float value) {
    return static_cast<int>(std::lround(value));
}

// In units of the label's space: a font size of 60 gives 5, sizes below 24 stay at 2 and those
// above 120 at 10.
float glowReach(const TextStyle& style) {
    return std::clamp(style.fontSize / 12, 2.0F, 10.0F);
}

// Around everything that will be painted.
Rect paintedBox(const Glyphs& glyphs, const TextStyle& style) {
    // Needs at least one glyph, which paintGlyphs checks before it calls.
    Rect box{glyphs.front().origin, {}};
    for (const auto& [typeface, index, origin] : glyphs) {
        const Rect ink =
            Transform::of(origin, 0, {style.fontSize, style.fontSize}).apply(typeface->ink(index));
        box = box.including(ink);
    }
    const float spread = (style.outline ? style.outline->width : 0) + (style.glow ? glowReach(style) : 0);
    box = Rect::around(box.centre(), {box.size.width + 2 * spread, box.size.height + 2 * spread});

    const Vec2 cast = style.shadow ? style.shadow->offset : Vec2{};
    // The shadow fills the same box moved by `cast`, so taking in two opposite corners covers it.
    return box.including(box.origin + cast).including(Vec2{box.right(), box.top()} + cast);
}

// The pixels of the picture, and where they lie in the label's space.
struct Canvas {
    // `density` must stay declared first, since the other members are computed from it. A box 3000
    // wide at a wanted density of 2 gets 2040 / 3000 = 0.68, and so 2040 + 4 pixels of width.
    Canvas(const Rect& box, float wantedDensity)
        : density(std::min(wantedDensity, longestSide / std::max({box.size.width, box.size.height, 1.0F}))),
          corner(rounded(box.left() * density) - border, rounded(box.bottom() * density) - border),
          width(rounded(box.size.width * density) + 2 * border),
          height(rounded(box.size.height * density) + 2 * border) {}

    Quad quad() const {
        return {{corner / density, {width / density, height / density}}, {{}, {width, height}}};
    }

    void print(const Glyphs& glyphs, float fontSize, float strokeRadius, Mask& mask) const {
        for (const auto& [typeface, index, origin] : glyphs) {
            typeface->print(index, origin * density - corner, fontSize * density, strokeRadius * density,
                            mask);
        }
    }

    float density;
    Vec2 corner;  // in whole pixels, so that a baseline falls between two rows
    int width;
    int height;
};

}  // namespace

TextPicture paintGlyphs(const Glyphs& glyphs, const TextStyle& style, float density) {
    if (glyphs.empty()) return {};
    const Canvas canvas(paintedBox(glyphs, style), density);

    Mask letters(canvas.width, canvas.height);
    canvas.print(glyphs, style.fontSize, 0, letters);
    // Without an outline, shadow and glow take the shape of the bare letters.
    Mask silhouette = letters;
    if (style.outline) canvas.print(glyphs, style.fontSize, style.outline->width, silhouette);

    Image image{canvas.width, canvas.height, std::vector(letters.coverage.size(), colours::clear)};
    if (style.shadow) {
        const Vec2 offset = style.shadow->offset * canvas.density;
        silhouette.paintOn(image, style.shadow->colour, rounded(offset.x), rounded(offset.y));
    }
    // `halo` spreads by up to twice its radius, hence the half: a reach of 5 at density 2 is 10
    // pixels, and the radius 5.
    if (style.glow)
        silhouette.halo(rounded(glowReach(style) * canvas.density / 2)).paintOn(image, *style.glow);
    if (style.outline) silhouette.paintOn(image, style.outline->colour);
    letters.paintOn(image, style.colour);
    return {Texture::of(std::move(image)), {canvas.quad()}};
}

}  // namespace zuvo
