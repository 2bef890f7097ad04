// Paints placed glyphs into one texture: shadow, glow, outline and letters, in that order.
// Being one picture, a fading label shows no outline through its letters.
#pragma once

#include "engine/text/font.h"
#include "engine/text/typeface.h"

namespace zuvo {

// The glyphs' origins are in the label's space. A text too large for a texture is painted more coarsely.
TextPicture paintGlyphs(const std::vector<Typeface::Glyph>& glyphs, const TextStyle& style, float density);

}  // namespace zuvo
