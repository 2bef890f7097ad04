/*
 * Keeps one font open in two libraries: HarfBuzz turns characters into placed glyphs, and FreeType
 * loads and fills their outlines. Both read the bytes that the typeface holds, and both report in
 * font units, which `ems` converts. To print, a glyph is loaded unscaled, brought to pixels,
 * stroked if asked, and rendered as spans that are added to the mask. `parse` checks that the font
 * opened, and the other methods count on that.
 */
#include "engine/text/typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace zuvo {
namespace {

// The release function is part of the type, so the pointer carries no deleter of its own and can
// be made from a bare handle.
template <class Handle, auto release>
using Owned =
    std::unique_ptr<std::remove_pointer_t<Handle>, std::integral_constant<decltype(release), release>>;
using OwnedGlyph = Owned<FT_Glyph, FT_Done_Glyph>;

// FreeType counts in 64ths of a pixel.
FT_Pos subpixels(float pixels) {
    // 1.5 pixels become 96.
    return std::lround(pixels * 64);
}

// In the font's own units.
OwnedGlyph loadOutline(FT_Face face, unsigned index) {
    FT_Glyph glyph = nullptr;
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) == 0 && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        // Takes a copy out of the face's slot, which the next load overwrites. A failed load or a
        // bitmap glyph leaves the pointer null.
        FT_Get_Glyph(face->glyph, &glyph);
    }
    return OwnedGlyph(glyph);
}

OwnedGlyph stroked(const OwnedGlyph& glyph, float radius) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker) != 0) return nullptr;
    const Owned<FT_Stroker, FT_Stroker_Done> owner(stroker);
    FT_Stroker_Set(stroker, subpixels(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph band = glyph.get();
    // `false` leaves the source glyph alone, since its owner still frees it; `band` then points to
    // a new glyph.
    return OwnedGlyph(FT_Glyph_Stroke(&band, stroker, false) == 0 ? band : nullptr);
}

// Coverage adds up, so that letters which touch, as along the top line of Devanagari, show no seam.
void addSpans(int y, int count, const FT_Span* spans, void* target) {
    // FreeType counts rows from the bottom, while the mask stores its top row first. The clip box
    // set in `fill` keeps the spans inside the mask, so there is no check here.
    Mask& mask = *static_cast<Mask*>(target);
    const auto row = std::span(mask.coverage).subspan((mask.height - 1 - y) * mask.width);
    for (const FT_Span& span : std::span(spans, count)) {
        for (std::uint8_t& value : row.subspan(span.x, span.len)) {
            // 200 and 100 make 255 rather than wrapping round to 44.
            value = static_cast<std::uint8_t>(std::min(value + span.coverage, 255));
        }
    }
}

// Direct mode hands over spans instead of writing a bitmap. The cast holds because `loadOutline`
// lets nothing but outline glyphs through.
void fill(const OwnedGlyph& glyph, Mask& mask) {
    FT_Raster_Params params{.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP,
                            .gray_spans = addSpans,
                            .user = &mask,
                            .clip_box = {0, 0, mask.width, mask.height}};
    FT_Outline_Render(glyph->library, &reinterpret_cast<FT_OutlineGlyph>(glyph.get())->outline, &params);
}

}  // namespace

struct Typeface::Handles {
    Owned<FT_Library, FT_Done_FreeType> library;
    FT_Face face = nullptr;  // goes with the library
    Owned<hb_font_t*, hb_font_destroy> shaper;
};

// Neither library copies the bytes, so `bytes_` must stay unchanged as long as the handles live.
// It is declared before them and therefore destroyed after them. A failure shows as a null face,
// which `parse` looks for.
Typeface::Typeface(std::string bytes) : bytes_(std::move(bytes)), handles_(std::make_unique<Handles>()) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return;
    handles_->library.reset(library);
    FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes_.data()),
                       static_cast<FT_Long>(bytes_.size()), 0, &handles_->face);

    const Owned<hb_blob_t*, hb_blob_destroy> blob(
        hb_blob_create(bytes_.data(), bytes_.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Owned<hb_face_t*, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    // The font keeps its own reference to the face, and the face to the blob, so the local owners
    // may let go. With no scale set, positions come in font units, as `ems` expects.
    handles_->shaper.reset(hb_font_create(tables.get()));
}

// Stands here because `Handles` is incomplete in the header.
Typeface::~Typeface() = default;

std::shared_ptr<const Typeface> Typeface::parse(std::string bytes) {
    auto typeface = std::make_shared<Typeface>(std::move(bytes));
    const FT_Face face = typeface->handles_->face;
    // The check on the units also keeps `ems` from dividing by zero.
    return face && FT_IS_SFNT(face) && FT_IS_SCALABLE(face) && face->units_per_EM > 0 ? typeface : nullptr;
}

float Typeface::ems(long fontUnits) const {
    return static_cast<float>(fontUnits) / handles_->face->units_per_EM;
}

bool Typeface::has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(handles_->shaper.get(), character, &glyph);
}

float Typeface::middle() const {
    // The descender is normally negative: 800 and -200 in an em of 1000 give 0.3.
    return ems(handles_->face->ascender + handles_->face->descender) / 2;
}

// Starts at the advance already in `text`, so runs join up even when they come from different
// typefaces. The glyphs hold a bare pointer to this typeface, which must outlive them.
void Typeface::shape(std::u32string_view run, ShapedText& text) const {
    const Owned<hb_buffer_t*, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (unsigned index = 0; index < run.size(); ++index) hb_buffer_add(buffer.get(), run[index], index);
    // Script and direction are guessed from the characters, which is why a run must not mix
    // scripts.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(handles_->shaper.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    for (unsigned index = 0; index < count; ++index) {
        const hb_glyph_position_t& place = places[index];
        const Vec2 origin{text.advance + ems(place.x_offset), ems(place.y_offset)};
        // After shaping, `codepoint` holds a glyph index. The offset shifts this glyph alone; the
        // advance moves those that follow.
        text.glyphs.push_back({this, glyphs[index].codepoint, origin});
        text.advance += ems(place.x_advance);
    }
}

Rect Typeface::ink(unsigned glyph) const {
    FT_BBox box{};
    if (const OwnedGlyph outline = loadOutline(handles_->face, glyph)) {
        // This box encloses the curves' control points, so it may be larger than the ink. Without
        // an outline it stays zero.
        FT_Glyph_Get_CBox(outline.get(), FT_GLYPH_BBOX_UNSCALED, &box);
    }
    return Rect::between({ems(box.xMin), ems(box.yMin)}, {ems(box.xMax), ems(box.yMax)});
}

void Typeface::print(unsigned glyph, Vec2 origin, float size, float strokeRadius, Mask& mask) const {
    OwnedGlyph outline = loadOutline(handles_->face, glyph);
    if (!outline) return;
    // The matrix is in 16.16 fixed point, and `subpixels` adds the factor of 64. With 1000 units
    // per em and size 20 the scale is 83886, which takes 500 units to 640, or 10 pixels.
    const FT_Fixed scale = subpixels(ems(1) * size * 0x10000);
    FT_Matrix matrix{scale, 0, 0, scale};
    FT_Vector shift{subpixels(origin.x), subpixels(origin.y)};
    FT_Glyph_Transform(outline.get(), &matrix, &shift);
    // Stroking follows the transform, so the radius is in pixels and does not grow with the size.
    if (strokeRadius > 0) outline = stroked(outline, strokeRadius);
    if (outline) fill(outline, mask);
}

unsigned scriptOf(char32_t character) {
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character);
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED ? 0 : static_cast<unsigned>(script);
}

}  // namespace zuvo
