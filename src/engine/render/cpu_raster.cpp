#include "engine/render/cpu_raster.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <pixman.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/parallel.h"
#include "engine/render/cpu_picture.h"
#include "engine/render/lanes.h"

namespace zuvo {
namespace {

pixman_color_t pixmanColour(Colour colour) {
    const auto wide = [](std::uint8_t channel) { return static_cast<std::uint16_t>(channel * 257); };
    return {wide(colour.red), wide(colour.green), wide(colour.blue), wide(colour.alpha)};
}

// A tint of white at some opacity only fades what it tints.
bool isGrey(Colour colour) {
    return colour.red == colour.alpha && colour.green == colour.alpha && colour.blue == colour.alpha;
}

float cross(Vec2 from, Vec2 to, Vec2 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

Vec2 minus(Vec2 one, Vec2 other) {
    return {one.x - other.x, one.y - other.y};
}

// The affine map from the target's pixels to the picture's texels that takes corner 0 and its two
// neighbours where they belong.
struct Affine {
    float xx, xy, yx, yy;
    Vec2 offset;
    bool valid = true;
};

Affine affineOf(const Vec2 (&position)[4], const Vec2 (&texel)[4], int count) {
    const int last = count - 1;
    const Vec2 along = minus(position[1], position[0]);
    const Vec2 up = minus(position[last], position[0]);
    const float determinant = along.x * up.y - up.x * along.y;
    if (std::abs(determinant) < 1e-6F) return {.xx = 0, .xy = 0, .yx = 0, .yy = 0, .valid = false};
    // The inverse of the columns `along` and `up`, then the texels' own.
    const float ia = up.y / determinant;
    const float ib = -up.x / determinant;
    const float ic = -along.y / determinant;
    const float id = along.x / determinant;
    const Vec2 texAlong = minus(texel[1], texel[0]);
    const Vec2 texUp = minus(texel[last], texel[0]);
    Affine map{.xx = texAlong.x * ia + texUp.x * ic,
               .xy = texAlong.x * ib + texUp.x * id,
               .yx = texAlong.y * ia + texUp.y * ic,
               .yy = texAlong.y * ib + texUp.y * id};
    map.offset = {texel[0].x - (map.xx * position[0].x + map.xy * position[0].y),
                  texel[0].y - (map.yx * position[0].x + map.yy * position[0].y)};
    return map;
}

// As the GL picks a mipmap that is nearest, after the bias that keeps small pictures crisp.
int levelFor(const Affine& map, int levels) {
    const float across = std::hypot(map.xx, map.yx);
    const float up = std::hypot(map.xy, map.yy);
    const float detail = std::log2(std::max(across, up)) - 0.5F;
    if (detail <= 0.5F) return 0;
    return std::clamp(static_cast<int>(std::ceil(detail + 0.5F)) - 1, 0, levels - 1);
}

class Held {
public:
    explicit Held(pixman_image_t* image) : image_(image) {}
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() {
        if (image_) pixman_image_unref(image_);
    }
    pixman_image_t* get() const { return image_; }

private:
    pixman_image_t* image_;
};

// The pixels of a row whose centres lie within the convex corners: from the first to past the last.
struct Span {
    int from;
    int to;  // past the last
};

Span spanOf(const Vec2* corners, int count, float orientation, int row, int left, int right) {
    const float centre = static_cast<float>(row) + 0.5F;
    float low = static_cast<float>(left) + 0.5F;
    float high = static_cast<float>(right) + 0.5F;
    for (int at = 0; at < count; ++at) {
        const Vec2 from = corners[at];
        const Vec2 to = corners[(at + 1) % count];
        // Inside where slope * x + base > 0.
        const float slope = -(to.y - from.y) * orientation;
        const float base = ((to.x - from.x) * (centre - from.y) + (to.y - from.y) * from.x) * orientation;
        if (slope > 0) {
            low = std::max(low, -base / slope);
        } else if (slope < 0) {
            high = std::min(high, -base / slope);
        } else if (base < 0) {
            return {0, 0};
        }
    }
    const int from = std::max(left, static_cast<int>(std::ceil(low - 0.5F)));
    const int to = std::min(right, static_cast<int>(std::ceil(high - 0.5F)));
    return {from, std::max(from, to)};
}

float orientationOf(const Vec2* corners, int count) {
    float twiceTheArea = 0;
    for (int at = 0; at < count; ++at) {
        const Vec2 from = corners[at];
        const Vec2 to = corners[(at + 1) % count];
        twiceTheArea += from.x * to.y - to.x * from.y;
    }
    return twiceTheArea >= 0 ? 1.F : -1.F;
}

}  // namespace

CpuRaster::CpuRaster(CpuPicture& target, const Transform& toPixels)
    : target_(target), toPixels_(toPixels), clip_{0, 0, target.width(), target.height()} {}

void CpuRaster::setClip(int left, int top, int right, int bottom) {
    clip_ = {std::clamp(left, 0, target_.width()), std::clamp(top, 0, target_.height()),
             std::clamp(right, 0, target_.width()), std::clamp(bottom, 0, target_.height())};
}

CpuRaster::Box CpuRaster::clipped(Box box) const {
    return {std::max(box.left, clip_.left), std::max(box.top, clip_.top), std::min(box.right, clip_.right),
            std::min(box.bottom, clip_.bottom)};
}

void CpuRaster::clearStencil(unsigned bits) {
    if (clip_.empty()) return;
    const std::span<std::uint8_t> stencil = target_.stencil();
    const auto kept = static_cast<std::uint8_t>(~bits);
    for (int y = clip_.top; y < clip_.bottom; ++y) {
        std::uint8_t* row = &stencil[static_cast<std::size_t>(y * target_.width())];
        if (kept == 0) {
            std::fill(row + clip_.left, row + clip_.right, 0);
            continue;
        }
        for (int x = clip_.left; x < clip_.right; ++x) row[x] &= kept;
    }
}

std::uint8_t CpuRaster::wantedStencil() const {
    return static_cast<std::uint8_t>((masks_.wanted | masks_.written) & masks_.tested);
}

bool CpuRaster::passes(std::uint8_t stencil) const {
    return (stencil & masks_.tested) == wantedStencil();
}

void CpuRaster::clear(Colour premultiplied) {
    if (masks_.written != 0 || clip_.empty()) return;
    const pixman_color_t colour = pixmanColour(premultiplied);
    const pixman_box32_t box{clip_.left, clip_.top, clip_.right, clip_.bottom};
    pixman_image_fill_boxes(PIXMAN_OP_SRC, target_.image(), &colour, 1, &box);
    target_.changed();
}

void CpuRaster::drawQuads(const Batch& batch, std::span<const Vertex> vertices) {
    const bool textured = batch.picture != nullptr && batch.shading != Shading::solid;
    const float width = textured ? static_cast<float>(batch.picture->width()) : 1;
    const float height = textured ? static_cast<float>(batch.picture->height()) : 1;
    const auto texelOf = [&](const Vertex& vertex) {
        return Vec2{vertex.lookup.x * width, vertex.lookup.y * height};
    };
    for (std::size_t at = 0; at + 6 <= vertices.size(); at += 6) {
        const Vertex* quad = &vertices[at];
        const Colour colour = quad[0].colour;
        Corners corners;
        const Vertex* around[4] = {&quad[0], &quad[1], &quad[2], &quad[5]};
        for (int corner = 0; corner < 4; ++corner) {
            corners.position[corner] = toPixels_.apply(around[corner]->position);
            corners.texel[corner] = texelOf(*around[corner]);
        }
        const auto near = [](Vec2 one, Vec2 other) {
            return std::abs(one.x - other.x) < 0.01F && std::abs(one.y - other.y) < 0.01F;
        };
        const auto fourth = [](Vec2 one, Vec2 two, Vec2 four) {
            return Vec2{two.x + four.x - one.x, two.y + four.y - one.y};
        };
        const Vec2(&p)[4] = corners.position;
        const Vec2(&t)[4] = corners.texel;
        const bool parallelogram =
            near(p[2], fourth(p[0], p[1], p[3])) && (!textured || near(t[2], fourth(t[0], t[1], t[3])));
        if (parallelogram) {
            const bool upright = (std::abs(p[0].y - p[1].y) < 0.001F && std::abs(p[0].x - p[3].x) < 0.001F) ||
                                 (std::abs(p[0].x - p[1].x) < 0.001F && std::abs(p[0].y - p[3].y) < 0.001F);
            drawPolygon(batch, corners, colour, upright);
            continue;
        }
        // A cell of a warped grid: each of its triangles is mapped on its own.
        for (const int first : {0, 3}) {
            Corners triangle;
            triangle.count = 3;
            for (int corner = 0; corner < 3; ++corner) {
                triangle.position[corner] = toPixels_.apply(quad[first + corner].position);
                triangle.texel[corner] = texelOf(quad[first + corner]);
            }
            drawPolygon(batch, triangle, colour, false);
        }
    }
}

std::uint8_t* CpuRaster::coverageMask(const Box& box, const Corners& corners, bool wholeBox,
                                      std::uint8_t opacity) {
    const bool tests = masks_.tested != 0;
    if (wholeBox && !tests && opacity == 255) return nullptr;
    const int stride = (box.width() + 3) & ~3;
    mask_.assign(static_cast<std::size_t>(stride * box.height()), 0);
    const float orientation = orientationOf(corners.position, corners.count);
    const std::uint8_t* stencil = tests ? target_.stencil().data() : nullptr;
    const auto tested = static_cast<std::uint8_t>(masks_.tested);
    const std::uint8_t wanted = wantedStencil();
    for (int y = box.top; y < box.bottom; ++y) {
        const Span span = wholeBox
                              ? Span{box.left, box.right}
                              : spanOf(corners.position, corners.count, orientation, y, box.left, box.right);
        if (span.from >= span.to) continue;
        // Both from the span's first pixel.
        std::uint8_t* row =
            mask_.data() + static_cast<std::ptrdiff_t>(y - box.top) * stride + (span.from - box.left);
        const int count = span.to - span.from;
        if (!tests) {
            std::fill(row, row + count, opacity);
            continue;
        }
        const std::uint8_t* stencilRow =
            stencil + static_cast<std::ptrdiff_t>(y) * target_.width() + span.from;
        for (int x = 0; x < count; ++x) row[x] = (stencilRow[x] & tested) == wanted ? opacity : 0;
    }
    return mask_.data();
}

void CpuRaster::drawPolygon(const Batch& batch, const Corners& corners, Colour colour, bool wholeBox) {
    float low[2] = {INFINITY, INFINITY};
    float high[2] = {-INFINITY, -INFINITY};
    for (int corner = 0; corner < corners.count; ++corner) {
        const Vec2 point = corners.position[corner];
        low[0] = std::min(low[0], point.x);
        low[1] = std::min(low[1], point.y);
        high[0] = std::max(high[0], point.x);
        high[1] = std::max(high[1], point.y);
    }
    const auto centred = [](float edge) { return static_cast<int>(std::ceil(edge - 0.5F)); };
    const Box box = clipped({centred(low[0]), centred(low[1]), centred(high[0]), centred(high[1])});
    if (box.empty()) return;

    const bool textured = batch.picture != nullptr && batch.shading != Shading::solid;
    std::uint8_t opacity = 255;
    bool tinted = false;
    std::optional<Held> solid;
    pixman_image_t* source = nullptr;
    int sourceX = box.left;
    int sourceY = box.top;
    if (!textured) {
        const pixman_color_t fill = pixmanColour(colour);
        solid.emplace(pixman_image_create_solid_fill(&fill));
        source = solid->get();
    } else {
        const Affine map = affineOf(corners.position, corners.texel, corners.count);
        if (!map.valid) return;
        const int level = batch.sampling == Sampling::mipmapped ? levelFor(map, batch.picture->levels()) : 0;
        CpuPicture& picture = batch.picture->level(level);
        const float across = static_cast<float>(picture.width()) / static_cast<float>(batch.picture->width());
        const float up = static_cast<float>(picture.height()) / static_cast<float>(batch.picture->height());
        const auto fixed = [](float value) { return pixman_double_to_fixed(value); };
        // A picture squeezed to almost nothing maps a pixel to more texels than fixed point holds: it is too
        // small to be seen.
        constexpr float largestFixed = 32767;
        for (const float value : {map.xx * across, map.xy * across, map.offset.x * across, map.yx * up,
                                  map.yy * up, map.offset.y * up}) {
            if (!(std::abs(value) < largestFixed)) return;
        }
        pixman_transform_t transform{
            {{fixed(map.xx * across), fixed(map.xy * across), fixed(map.offset.x * across)},
             {fixed(map.yx * up), fixed(map.yy * up), fixed(map.offset.y * up)},
             {0, 0, pixman_fixed_1}}};
        // A tint multiplies each channel, alpha too, before the result is blended as one: of a picture tinted
        // alike from frame to frame, a tinted copy is kept.
        CpuPicture* drawnFrom = &picture;
        if (batch.shading == Shading::tintedPicture && colour != Colour{255, 255, 255, 255}) {
            if (isGrey(colour)) {
                opacity = colour.alpha;
            } else if (CpuPicture* copy = picture.tinted(colour)) {
                drawnFrom = copy;
            } else {
                tinted = true;
            }
        }
        source = drawnFrom->image();
        // Pixel for pixel, a filter gives the picture's own pixels: a plain copy, on the fastest path.
        const auto whole = [](float value) { return std::abs(value - std::round(value)) < 0.002F; };
        const bool copies = level == 0 && std::abs(map.xx - 1) < 1e-4F && std::abs(map.yy - 1) < 1e-4F &&
                            std::abs(map.xy) < 1e-4F && std::abs(map.yx) < 1e-4F && whole(map.offset.x) &&
                            whole(map.offset.y);
        if (copies) {
            pixman_image_set_transform(source, nullptr);
            pixman_image_set_filter(source, PIXMAN_FILTER_NEAREST, nullptr, 0);
            sourceX = box.left + static_cast<int>(std::round(map.offset.x));
            sourceY = box.top + static_cast<int>(std::round(map.offset.y));
        } else {
            pixman_image_set_transform(source, &transform);
            pixman_image_set_filter(
                source, batch.sampling == Sampling::nearest ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR,
                nullptr, 0);
        }
        pixman_image_set_repeat(source, PIXMAN_REPEAT_PAD);
        // Compositing filters a turned picture a pixel at a time, at many times the cost of this; so too one
        // turned by a quarter or a half, or flipped, whose pixels it reads other than along its rows.
        const bool alongRows = map.xx > 0 && map.yy > 0 && map.xy == 0 && map.yx == 0;
        const bool filtered = batch.sampling != Sampling::nearest;
        if ((!wholeBox || (!alongRows && filtered)) && !copies && !tinted && masks_.written == 0 &&
            colour.alpha != 0) {
            const Texels texels{map.xx * across, map.xy * across, map.offset.x * across,
                                map.yx * up,     map.yy * up,     map.offset.y * up};
            return drawTurned(*drawnFrom, texels, box, corners, opacity);
        }
    }

    // A tint that no copy holds yet is multiplied here.
    std::optional<Held> tintedPixels;
    if (tinted) {
        colour_.resize(static_cast<std::size_t>(box.width() * box.height()));
        tintedPixels.emplace(pixman_image_create_bits_no_clear(PIXMAN_a8r8g8b8, box.width(), box.height(),
                                                               colour_.data(), box.width() * 4));
        pixman_image_composite32(PIXMAN_OP_SRC, source, nullptr, tintedPixels->get(), sourceX, sourceY, 0, 0,
                                 0, 0, box.width(), box.height());
        // Compositing multiplies by a colour a pixel at a time, at many times the cost of this.
        auto* pixels = reinterpret_cast<Pixel*>(colour_.data());
        multiplyChannels(pixels, pixels, colour_.size(), colour);
        source = tintedPixels->get();
        sourceX = 0;
        sourceY = 0;
    }

    const int stride = (box.width() + 3) & ~3;
    std::uint8_t* cover = coverageMask(box, corners, wholeBox, masks_.written != 0 ? 255 : opacity);
    std::optional<Held> mask;
    if (cover) {
        mask.emplace(pixman_image_create_bits_no_clear(PIXMAN_a8, box.width(), box.height(),
                                                       reinterpret_cast<std::uint32_t*>(cover), stride));
    } else if (opacity != 255 && masks_.written == 0) {
        const pixman_color_t fade{0, 0, 0, static_cast<std::uint16_t>(opacity * 257)};
        mask.emplace(pixman_image_create_solid_fill(&fade));
    }

    if (masks_.written != 0) {
        // What passes is what the picture's alpha, tinted, leaves above the threshold.
        std::vector<std::uint8_t> alpha(static_cast<std::size_t>(stride * box.height()), 0);
        const Held into(pixman_image_create_bits_no_clear(
            PIXMAN_a8, box.width(), box.height(), reinterpret_cast<std::uint32_t*>(alpha.data()), stride));
        pixman_image_composite32(PIXMAN_OP_SRC, source, mask ? mask->get() : nullptr, into.get(), sourceX,
                                 sourceY, 0, 0, 0, 0, box.width(), box.height());
        if (opacity != 255) {
            for (std::uint8_t& value : alpha)
                value = static_cast<std::uint8_t>((value * opacity + 127) / 255);
        }
        return markStencil(box, alpha.data(), stride);
    }
    // Light that hides nothing comes with no alpha, and adds.
    const bool adds = colour.alpha == 0 && (!textured || batch.shading == Shading::tintedPicture);
    const pixman_op_t op = adds ? PIXMAN_OP_ADD : !batch.blended && !mask ? PIXMAN_OP_SRC : PIXMAN_OP_OVER;
    pixman_image_composite32(op, source, mask ? mask->get() : nullptr, target_.image(), sourceX, sourceY, 0,
                             0, box.left, box.top, box.width(), box.height());
    target_.changed();
}

namespace {

// A picture's texels as a turned picture samples them: bilinear, clamped to its edges.
struct TexelGrid {
    const std::uint32_t* texels;
    int width;
    int lastColumn;
    int lastRow;

    // The texels left and right of (column, row), the left one in the low half.
    std::uint64_t pairAt(int column, int row) const {
        const std::size_t rowStart = static_cast<std::size_t>(std::clamp(row, 0, lastRow) * width);
        return texels[rowStart + static_cast<std::size_t>(std::clamp(column, 0, lastColumn))] |
               static_cast<std::uint64_t>(
                   texels[rowStart + static_cast<std::size_t>(std::clamp(column + 1, 0, lastColumn))])
                   << 32;
    }
};

// Where a row's pixels find their texels: in 1 / 65536 of a texel, from the first pixel on.
struct TexelWalk {
    std::int64_t u;
    std::int64_t v;
    std::int64_t uStep;
    std::int64_t vStep;
};

// Which pixels of a row the stencil lets through.
struct StencilRow {
    const std::uint8_t* values = nullptr;  // none: all of them
    std::uint8_t tested = 0;
    std::uint8_t wanted = 0;
    bool passes(int x) const { return !values || (values[x] & tested) == wanted; }
};

#if defined(__SSE2__)

// For each pixel, the four texels around its centre, weighed by its place among them in 256ths, faded and
// blended over the pixel; all premultiplied. The weights are the bits 8 to 15 of the walk's coordinates,
// which 16-bit lanes keep exactly as they step. Inside the picture, the two texels of a row are read as one.
void blendRow(const TexelGrid& grid, TexelWalk walk, std::uint32_t* into, int count, std::uint8_t opacity,
              const StencilRow& stencil) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i whole = _mm_set1_epi16(256);
    const __m128i full = _mm_set1_epi16(255);
    const __m128i fade = _mm_set1_epi16(opacity);
    const auto lowBits = [](std::int64_t value) {
        return _mm_set1_epi16(static_cast<short>(value & 0xffff));
    };
    __m128i uLanes = lowBits(walk.u);
    __m128i vLanes = lowBits(walk.v);
    const __m128i uStep = lowBits(walk.uStep);
    const __m128i vStep = lowBits(walk.vStep);
    // A turned picture's rows cross the picture's, which the processor does not foresee: the texels of a
    // pixel further on are asked for ahead, while this one's are weighed.
    constexpr int ahead = 12;
    const std::int64_t uAhead = walk.uStep * ahead;
    const std::int64_t vAhead = walk.vStep * ahead;
    for (int x = 0; x < count; ++x, walk.u += walk.uStep, walk.v += walk.vStep,
             uLanes = _mm_add_epi16(uLanes, uStep), vLanes = _mm_add_epi16(vLanes, vStep)) {
        const auto aheadColumn = static_cast<int>((walk.u + uAhead) >> 16);
        const auto aheadRow = static_cast<int>((walk.v + vAhead) >> 16);
        if (static_cast<unsigned>(aheadColumn) < static_cast<unsigned>(grid.lastColumn) &&
            static_cast<unsigned>(aheadRow) < static_cast<unsigned>(grid.lastRow)) {
            const std::uint32_t* at =
                grid.texels + static_cast<std::size_t>(aheadRow) * grid.width + aheadColumn;
            _mm_prefetch(reinterpret_cast<const char*>(at), _MM_HINT_T0);
            _mm_prefetch(reinterpret_cast<const char*>(at + grid.width), _MM_HINT_T0);
        }
        if (!stencil.passes(x)) continue;
        const auto column = static_cast<int>(walk.u >> 16);  // the floor, below 0 too
        const auto row = static_cast<int>(walk.v >> 16);
        __m128i upper;
        __m128i lower;
        if (static_cast<unsigned>(column) < static_cast<unsigned>(grid.lastColumn) &&
            static_cast<unsigned>(row) < static_cast<unsigned>(grid.lastRow)) {
            const std::uint32_t* at = grid.texels + static_cast<std::size_t>(row) * grid.width + column;
            upper = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at));
            lower = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at + grid.width));
        } else {
            const std::uint64_t above = grid.pairAt(column, row);
            const std::uint64_t below = grid.pairAt(column, row + 1);
            upper = _mm_set_epi32(0, 0, static_cast<int>(above >> 32), static_cast<int>(above));
            lower = _mm_set_epi32(0, 0, static_cast<int>(below >> 32), static_cast<int>(below));
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(upper, lower), zero)) == 0xffff)
            continue;  // in a clear margin
        // Up and down first, the left texel's channels in the low lanes and the right one's in the high.
        const __m128i down = _mm_srli_epi16(vLanes, 8);
        const __m128i across = _mm_srli_epi16(uLanes, 8);
        const __m128i columnMix = _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(upper, zero), _mm_sub_epi16(whole, down)),
                          _mm_mullo_epi16(_mm_unpacklo_epi8(lower, zero), down)),
            8);
        const __m128i weighed =
            _mm_mullo_epi16(columnMix, _mm_unpacklo_epi64(_mm_sub_epi16(whole, across), across));
        __m128i sample = _mm_srli_epi16(_mm_add_epi16(weighed, _mm_srli_si128(weighed, 8)), 8);
        if (opacity != 255) sample = scaledLanes(sample, fade);
        const __m128i alpha = _mm_shufflelo_epi16(sample, _MM_SHUFFLE(3, 3, 3, 3));
        const __m128i behind = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(into[x])), zero);
        sample = _mm_add_epi16(sample, scaledLanes(behind, _mm_sub_epi16(full, alpha)));
        into[x] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sample, zero)));
    }
}

#else

// The same, a channel at a time, where the processor has no SSE2.
std::uint32_t scaled(std::uint32_t value, std::uint32_t factor) {
    const std::uint32_t product = value * factor + 128;
    return (product + (product >> 8)) >> 8;
}

void blendRow(const TexelGrid& grid, TexelWalk walk, std::uint32_t* into, int count, std::uint8_t opacity,
              const StencilRow& stencil) {
    const auto channel = [](std::uint64_t pixel, int index) {
        return static_cast<std::uint32_t>(pixel >> (8 * index)) & 0xFFU;
    };
    for (int x = 0; x < count; ++x, walk.u += walk.uStep, walk.v += walk.vStep) {
        if (!stencil.passes(x)) continue;
        const auto column = static_cast<int>(walk.u >> 16);
        const auto row = static_cast<int>(walk.v >> 16);
        const std::uint64_t upper = grid.pairAt(column, row);
        const std::uint64_t lower = grid.pairAt(column, row + 1);
        if ((upper | lower) == 0) continue;
        const auto across = static_cast<std::uint32_t>((walk.u >> 8) & 0xff);
        const auto down = static_cast<std::uint32_t>((walk.v >> 8) & 0xff);
        std::array<std::uint32_t, 4> sample{};
        for (int index = 0; index < 4; ++index) {
            const std::uint32_t left =
                (channel(upper, index) * (256 - down) + channel(lower, index) * down) >> 8;
            const std::uint32_t right =
                (channel(upper, index + 4) * (256 - down) + channel(lower, index + 4) * down) >> 8;
            sample[index] = (left * (256 - across) + right * across) >> 8;
            if (opacity != 255) sample[index] = scaled(sample[index], opacity);
        }
        const std::uint32_t alpha = sample[3];
        std::uint32_t result = 0;
        for (int index = 0; index < 4; ++index) {
            if (alpha < 255) sample[index] += scaled(channel(into[x], index), 255 - alpha);
            result |= std::min<std::uint32_t>(sample[index], 255) << (8 * index);
        }
        into[x] = result;
    }
}

#endif

}  // namespace

// Bilinear, clamped to the picture's edges, and blended over what is there: as the GL samples it.
void CpuRaster::drawTurned(CpuPicture& picture, const Texels& texels, const Box& box, const Corners& corners,
                           std::uint8_t opacity) {
    const TexelGrid grid{.texels = reinterpret_cast<const std::uint32_t*>(picture.pixels().data()),
                         .width = picture.width(),
                         .lastColumn = picture.width() - 1,
                         .lastRow = picture.height() - 1};
    auto* into = reinterpret_cast<std::uint32_t*>(target_.pixels().data());
    const std::uint8_t* stencil = masks_.tested != 0 ? target_.stencil().data() : nullptr;
    const float orientation = orientationOf(corners.position, corners.count);
    const auto [xx, xy, xOffset, yx, yy, yOffset] = texels;
    constexpr float one = 65536;
    const auto fixed = [](float value) { return static_cast<std::int64_t>(std::lround(value * one)); };
    for (int y = box.top; y < box.bottom; ++y) {
        const Span span = spanOf(corners.position, corners.count, orientation, y, box.left, box.right);
        if (span.from >= span.to) continue;
        const std::size_t first = static_cast<std::size_t>(y) * static_cast<std::size_t>(target_.width()) +
                                  static_cast<std::size_t>(span.from);
        const float centreX = static_cast<float>(span.from) + 0.5F;
        const float centreY = static_cast<float>(y) + 0.5F;
        const TexelWalk walk{.u = fixed(xx * centreX + xy * centreY + xOffset - 0.5F),
                             .v = fixed(yx * centreX + yy * centreY + yOffset - 0.5F),
                             .uStep = fixed(xx),
                             .vStep = fixed(yx)};
        const StencilRow stencilRow{.values = stencil ? stencil + first : nullptr,
                                    .tested = static_cast<std::uint8_t>(masks_.tested),
                                    .wanted = wantedStencil()};
        blendRow(grid, walk, into + first, span.to - span.from, opacity, stencilRow);
    }
    target_.changed();
}

void CpuRaster::markStencil(const Box& box, const std::uint8_t* alpha, int stride) {
    // A byte is above the threshold where it is above the whole number below it.
    const int threshold = static_cast<int>(std::floor(masks_.threshold.value_or(0) * 255));
    const std::span<std::uint8_t> stencil = target_.stencil();
    const auto bit = static_cast<std::uint8_t>(masks_.written);
    for (int y = box.top; y < box.bottom; ++y) {
        const std::uint8_t* from = alpha + static_cast<std::ptrdiff_t>((y - box.top) * stride);
        std::uint8_t* row = &stencil[static_cast<std::size_t>(y * target_.width() + box.left)];
        for (int x = 0; x < box.width(); ++x) {
            if (from[x] > threshold) row[x] |= bit;
        }
    }
}

// Each pixel whose centre lies inside a triangle takes the shape's colour, faded over the last unit of its
// reach, as the GL's program for shapes does.
// What a triangle of a shape gives the pixels whose centres lie inside it: its place in the shape's own
// units, its reach and its colour, tinted, each weighed by the corners' shares. Each changes by as much from
// one pixel to the next.
struct CpuRaster::ShapeTriangle {
    static constexpr int lookupX = 0;
    static constexpr int lookupY = 1;
    static constexpr int radius = 2;
    static constexpr int ink = 3;  // red, green, blue and alpha
    using Values = std::array<float, 7>;

    Vec2 point[3];
    float area;
    float orientation;
    Box box;
    Values atCorner[3];
    Values step;
    bool oneColour;
    bool opaqueInk;  // where such an ink reaches whole, the pixel takes it
    Pixel inked;
};

CpuRaster::~CpuRaster() = default;

void CpuRaster::drawShapes(std::span<const Vertex> triangles, Colour tint, float sharpness,
                           std::optional<float> leftOutBelow) {
    const float tints[4] = {tint.red / 255.F, tint.green / 255.F, tint.blue / 255.F, tint.alpha / 255.F};
    shapes_.clear();
    for (std::size_t at = 0; at + 3 <= triangles.size(); at += 3) {
        const Vertex* corner[3] = {&triangles[at], &triangles[at + 1], &triangles[at + 2]};
        ShapeTriangle shape{};
        Vec2(&point)[3] = shape.point;
        for (int index = 0; index < 3; ++index) point[index] = toPixels_.apply(corner[index]->position);
        float area = cross(point[0], point[1], point[2]);
        if (std::abs(area) < 1e-6F) continue;
        if (area < 0) {
            std::swap(point[1], point[2]);
            std::swap(corner[1], corner[2]);
            area = -area;
        }
        shape.area = area;
        shape.box =
            clipped({static_cast<int>(std::floor(std::min({point[0].x, point[1].x, point[2].x}))),
                     static_cast<int>(std::floor(std::min({point[0].y, point[1].y, point[2].y}))),
                     static_cast<int>(std::ceil(std::max({point[0].x, point[1].x, point[2].x}))) + 1,
                     static_cast<int>(std::ceil(std::max({point[0].y, point[1].y, point[2].y}))) + 1});
        if (shape.box.empty()) continue;
        shape.orientation = orientationOf(point, 3);
        for (int index = 0; index < 3; ++index) {
            const Vertex& vertex = *corner[index];
            const Colour& colour = vertex.colour;
            shape.atCorner[index] = {vertex.lookup.x,        vertex.lookup.y,         vertex.radius,
                                     colour.red * tints[0],  colour.green * tints[1], colour.blue * tints[2],
                                     colour.alpha * tints[3]};
        }
        // The weights of the corners change by as much from one pixel to the next.
        for (int index = 0; index < 3; ++index) {
            const float stepAcross = -(point[(index + 2) % 3].y - point[(index + 1) % 3].y);
            for (int value = 0; value < 7; ++value)
                shape.step[value] += stepAcross / area * shape.atCorner[index][value];
        }
        shape.oneColour = corner[0]->colour == corner[1]->colour && corner[0]->colour == corner[2]->colour;
        const ShapeTriangle::Values& first = shape.atCorner[0];
        shape.opaqueInk = first[ShapeTriangle::ink + 3] >= 254.5F;
        const auto rounded = [&](int channel) {
            return static_cast<std::uint8_t>(std::min(255.F, first[ShapeTriangle::ink + channel] + 0.5F));
        };
        shape.inked = pixelOf({rounded(0), rounded(1), rounded(2), rounded(3)});
        shapes_.push_back(shape);
    }

    const bool writes = masks_.written != 0;
    std::uint8_t* stencil = writes || masks_.tested != 0 ? target_.stencil().data() : nullptr;
    const float threshold = leftOutBelow.value_or(-1) * 255;
    // A long trail's thousands of triangles are drawn in bands of rows, side by side: each pixel by one band,
    // in the triangles' order, as one pass would. Bands are many and narrow, since a trail may fill few rows.
    constexpr std::size_t trianglesToShare = 256;
    constexpr int rowsABand = 16;
    const int rows = clip_.height();
    const int bands =
        shapes_.size() >= trianglesToShare && parallel::width() > 1 ? std::max(rows / rowsABand, 1) : 1;
    parallel::forEach(bands, [&](int band) {
        drawShapeRows(sharpness, threshold, stencil, clip_.top + rows * band / bands,
                      clip_.top + rows * (band + 1) / bands);
    });
    if (!writes) target_.changed();
}

void CpuRaster::drawShapeRows(float sharpness, float threshold, std::uint8_t* stencil, int top,
                              int bottom) const {
    using Shape = ShapeTriangle;
    const std::span<Pixel> pixels = target_.pixels();
    const bool writes = masks_.written != 0;
    const bool tests = masks_.tested != 0;
    // The reach fades over one pixel, half of it each side of the edge.
    const float halfPixel = 0.5F / sharpness;
    for (const ShapeTriangle& shape : shapes_) {
        const int from = std::max(shape.box.top, top);
        const int to = std::min(shape.box.bottom, bottom);
        for (int y = from; y < to; ++y) {
            // Only the pixels whose centres lie inside: a thin shape's box is mostly empty.
            const Span span = spanOf(shape.point, 3, shape.orientation, y, shape.box.left, shape.box.right);
            if (span.from >= span.to) continue;
            const std::size_t pixelRow =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(target_.width());
            const Vec2 first{static_cast<float>(span.from) + 0.5F, static_cast<float>(y) + 0.5F};
            Shape::Values value{};
            for (int index = 0; index < 3; ++index) {
                const float share =
                    cross(shape.point[(index + 1) % 3], shape.point[(index + 2) % 3], first) / shape.area;
                for (int attribute = 0; attribute < 7; ++attribute)
                    value[attribute] += share * shape.atCorner[index][attribute];
            }
            for (int x = span.from; x < span.to; ++x) {
                const std::size_t pixel = pixelRow + static_cast<std::size_t>(x);
                const Shape::Values here = value;
                for (int attribute = 0; attribute < 7; ++attribute) value[attribute] += shape.step[attribute];
                if (tests && !passes(stencil[pixel])) continue;
                // Whole inside the reach less half a pixel, nothing beyond it and half a pixel more.
                const float away =
                    here[Shape::lookupX] * here[Shape::lookupX] + here[Shape::lookupY] * here[Shape::lookupY];
                const float outer = here[Shape::radius] + halfPixel;
                if (outer <= 0 || away >= outer * outer) continue;
                const float inner = here[Shape::radius] - halfPixel;
                float reach = 1;
                if (inner < 0 || away > inner * inner) {
                    reach = std::clamp((here[Shape::radius] - std::sqrt(away)) * sharpness + 0.5F, 0.F, 1.F);
                    if (reach == 0) continue;
                }
                const float alpha = here[Shape::ink + 3] * reach;
                if (alpha <= threshold) continue;
                if (writes) {
                    stencil[pixel] |= static_cast<std::uint8_t>(masks_.written);
                    continue;
                }
                Pixel& drawn = pixels[pixel];
                if (reach == 1 && shape.oneColour && shape.opaqueInk) {
                    drawn = shape.inked;
                    continue;
                }
                const float behind = 1 - alpha / 255;
                const auto blend = [&](std::uint8_t& into, float ink) {
                    into = static_cast<std::uint8_t>(std::min(255.F, ink + into * behind + 0.5F));
                };
                blend(drawn.red, here[Shape::ink] * reach);
                blend(drawn.green, here[Shape::ink + 1] * reach);
                blend(drawn.blue, here[Shape::ink + 2] * reach);
                blend(drawn.alpha, alpha);
            }
        }
    }
}

}  // namespace zuvo
