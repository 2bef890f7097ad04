/*
 * Holds the pixels that the CPU draws from and into, and hands them to pixman as an image that
 * shares their memory. Whoever owns that memory, `pixels_` is the one view of it, so each
 * constructor settles the view and the size before it calls `wrap`. Halved copies, tinted copies
 * and the stencil are made only when asked for. The halved and tinted ones go stale once the
 * pixels are drawn into, so a drawing must end with `changed`. A frame count shared by the
 * pictures decides when a tint deserves a copy.
 */
#include "engine/render/cpu_picture.h"

#include <pixman.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/render/lanes.h"

namespace zuvo {
namespace {

// Frames drawn on the CPU, as they begin.
std::uint64_t frameNumber = 0;

// Only the type changes and no byte moves: red still lies where `Pixel` has blue until
// `swapRedAndBlue` has run. Zeroed pixels need no swap.
std::span<Pixel> asPixels(std::span<Colour> colours) {
    static_assert(sizeof(Pixel) == sizeof(Colour));
    return {reinterpret_cast<Pixel*>(colours.data()), colours.size()};
}

}  // namespace

// Bytes 11 22 33 44 load as 0x44332211: the mask keeps 0x44002200, 11 moves up 16 bits, 33 moves
// down 16, and 0x44112233 is stored as 33 22 11 44. Each group is loaded whole before it is
// stored, which is why `into` may be `from`; ranges that overlap in part would not work.
void swapRedAndBlue(const void* from, void* into, std::size_t count) {
    static_assert(std::endian::native == std::endian::little, "a pixel's first byte is its lowest");
    const auto* source = static_cast<const std::uint8_t*>(from);
    auto* target = static_cast<std::uint8_t*>(into);
    std::size_t at = 0;
#if defined(__SSE2__)
    const __m128i lowest = _mm_set1_epi32(0xff);
    const __m128i kept = _mm_set1_epi32(static_cast<int>(0xff00ff00U));
    for (; at + 4 <= count; at += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + 4 * at));
        const __m128i first = _mm_slli_epi32(_mm_and_si128(four, lowest), 16);
        const __m128i third = _mm_and_si128(_mm_srli_epi32(four, 16), lowest);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + 4 * at),
                         _mm_or_si128(_mm_and_si128(four, kept), _mm_or_si128(first, third)));
    }
#endif
    // Takes what the groups of four leave: of 10 pixels, the last 2. Without SSE2 it takes them
    // all.
    for (; at < count; ++at) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, source + 4 * at, 4);
        pixel = (pixel & 0xff00ff00U) | (pixel & 0xffU) << 16 | (pixel >> 16 & 0xffU);
        std::memcpy(target + 4 * at, &pixel, 4);
    }
}

// Sizes below 1 become 1, so there is always a pixel to wrap.
CpuPicture::CpuPicture(int width, int height, bool opaque)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), opaque_(opaque) {
    own_ = PixelBuffer(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    pixels_ = asPixels(own_.pixels());  // fresh pages are zero: transparent
    wrap();
}

// The size and opacity are read before `prepared_` takes the picture over, as members are
// initialised in the order of their declaration. The swap is then done in place, in the picture's
// own memory.
CpuPicture::CpuPicture(PreparedPicture picture)
    : width_(static_cast<int>(picture.stored.size.width)),
      height_(static_cast<int>(picture.stored.size.height)),
      opaque_(picture.opaque),
      prepared_(std::move(picture)) {
    swapRedAndBlue(prepared_.pixels.data(), prepared_.pixels.data(), prepared_.pixels.size());
    pixels_ = asPixels(prepared_.pixels);
    if (width_ <= 0 || height_ <= 0 || pixels_.empty()) {  // nothing inked: one clear pixel
        width_ = 1;
        height_ = 1;
        own_ = PixelBuffer(1);
        pixels_ = asPixels(own_.pixels());
    }
    wrap();
}

// Nothing is copied or freed here: the owner must keep the pixels alive as long as this object,
// with rows exactly `width` pixels apart. The size is taken as given.
CpuPicture::CpuPicture(int width, int height, Pixel* pixels)
    : width_(width),
      height_(height),
      opaque_(true),
      pixels_(pixels, static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    wrap();
}

// Pixman keeps the pointer, not a copy. The x8 format makes it ignore the alpha byte of an opaque
// picture.
void CpuPicture::wrap() {
    image_ = pixman_image_create_bits_no_clear(opaque_ ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, width_, height_,
                                               reinterpret_cast<std::uint32_t*>(pixels_.data()),
                                               width_ * static_cast<int>(sizeof(Pixel)));
}

// Releases only pixman's image; the pixels go with the members, afterwards, or stay with their
// outside owner.
CpuPicture::~CpuPicture() {
    if (image_) pixman_image_unref(image_);
}

// A longer side of 5 gives 5, 2 and 1: three levels, numbered 0 to 2.
int CpuPicture::levels() const {
    return std::bit_width(static_cast<unsigned>(std::max(width_, height_)));
}

// A level of one column or row takes the pixels of the one above twice.
CpuPicture& CpuPicture::level(int number) {
    // Each picture owns the next smaller one, so a level is reached by recursion, and a number
    // past the last stops at one pixel. The reference holds until `changed`.
    if (number <= 0 || (width_ == 1 && height_ == 1)) return *this;
    if (!smaller_) {
        const int width = std::max(width_ / 2, 1);
        const int height = std::max(height_ / 2, 1);
        smaller_ = std::make_unique<CpuPicture>(width, height, opaque_);
        // An odd last column or row is left out: 5 across gives 2, from columns 0 to 3.
        const std::size_t right = width_ > 1 ? 4 : 0;
        const std::size_t below = height_ > 1 ? 4 * static_cast<std::size_t>(width_) : 0;
        const auto* rows = reinterpret_cast<const std::uint8_t*>(pixels_.data());
        auto* into = reinterpret_cast<std::uint8_t*>(smaller_->pixels_.data());
        for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
            const std::uint8_t* upper = rows + 8 * y * static_cast<std::size_t>(width_);
            const std::uint8_t* lower = upper + below;
            std::uint8_t* row = into + 4 * y * static_cast<std::size_t>(width);
            std::size_t x = 0;
#if defined(__SSE2__)
            // Two pixels at a time, from four of each row above.
            const __m128i zero = _mm_setzero_si128();
            const __m128i half = _mm_set1_epi16(2);
            // Each load reads four texels of a row, so a picture one column wide must take the
            // loop below.
            for (; right == 4 && x + 2 <= static_cast<std::size_t>(width); x += 2) {
                const __m128i above = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + 8 * x));
                const __m128i beneath = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + 8 * x));
                const auto averaged = [&](__m128i one, __m128i other) {
                    // Sixteen bits are ample, as the largest sum is 4 * 255 + 2. Adding 2 rounds
                    // to nearest: 10, 10, 11 and 12 give 45 / 4 = 11.
                    const __m128i pairs = _mm_add_epi16(one, other);  // the left texel's in the low lanes
                    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(pairs, _mm_srli_si128(pairs, 8)), half),
                                          2);
                };
                const __m128i first =
                    averaged(_mm_unpacklo_epi8(above, zero), _mm_unpacklo_epi8(beneath, zero));
                const __m128i second =
                    averaged(_mm_unpackhi_epi8(above, zero), _mm_unpackhi_epi8(beneath, zero));
                _mm_storel_epi64(reinterpret_cast<__m128i*>(row + 4 * x),
                                 _mm_packus_epi16(_mm_unpacklo_epi64(first, second), zero));
            }
#endif
            for (; x < static_cast<std::size_t>(width); ++x) {
                for (std::size_t channel = 0; channel < 4; ++channel) {
                    const std::size_t left = 8 * x + channel;
                    row[4 * x + channel] = static_cast<std::uint8_t>(
                        (upper[left] + upper[left + right] + lower[left] + lower[left + right] + 2) / 4);
                }
            }
        }
    }
    return smaller_->level(number - 1);
}

void multiplyChannels(const Pixel* from, Pixel* into, std::size_t count, Colour by, bool wholeAlpha) {
    static_assert(sizeof(Pixel) == 4);
    const auto* source = reinterpret_cast<const std::uint8_t*>(from);
    auto* target = reinterpret_cast<std::uint8_t*>(into);
    const std::uint8_t shade[4] = {by.blue, by.green, by.red, by.alpha};  // in the pixels' order
    std::size_t at = 0;
#if defined(__SSE2__)
    // Four pixels at a time, rounded as below.
    const __m128i zero = _mm_setzero_si128();
    // The highest lane is named first, so blue lands in the lowest, where unpacking puts a pixel's
    // first byte.
    const __m128i shades =
        _mm_set_epi16(by.alpha, by.red, by.green, by.blue, by.alpha, by.red, by.green, by.blue);
    const __m128i alpha = _mm_set1_epi32(wholeAlpha ? static_cast<int>(0xff000000U) : 0);
    for (; at + 4 <= count; at += 4) {
        const __m128i four =
            _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(source + 4 * at)), alpha);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + 4 * at),
                         _mm_packus_epi16(scaledLanes(_mm_unpacklo_epi8(four, zero), shades),
                                          scaledLanes(_mm_unpackhi_epi8(four, zero), shades)));
    }
#endif
    // `at` counts whole pixels, so `byte & 3` still names the channel. 201 by 128 gives (25728 +
    // 127) / 255 = 101.
    for (std::size_t byte = 4 * at; byte < 4 * count; ++byte) {
        const unsigned channel = wholeAlpha && (byte & 3) == 3 ? 255 : source[byte];
        target[byte] = static_cast<std::uint8_t>((channel * shade[byte & 3] + 127) / 255);
    }
}

// Must run once a frame, not once a region, or a colour's second region would pass for a later
// frame.
void CpuPicture::beginFrame() {
    ++frameNumber;
}

// A colour first asked for in frame 7 gives null throughout frame 7, and the caller multiplies for
// itself; frame 8 makes the copy.
CpuPicture* CpuPicture::tinted(Colour colour) {
    // Enough for the few colours of the pictures that one screen tints; a colour that changes from frame to
    // frame is never asked for twice, and costs no copy. Each colour kept keeps its copy, so that colours
    // taken in turn are never multiplied again.
    constexpr std::size_t coloursKept = 8;
    auto found = std::ranges::find(tints_, colour, &Tint::colour);
    if (found == tints_.end()) {
        tints_.insert(tints_.begin(), {colour, frameNumber, nullptr});
        // The new entry is in front, so the one dropped is the colour unused for longest, and its
        // copy goes with it.
        if (tints_.size() > coloursKept) tints_.pop_back();
        return nullptr;
    }
    if (!found->pixels && found->firstAsked == frameNumber) return nullptr;
    // Moves the colour to the front and keeps the others in order: A B C with C found becomes C A
    // B.
    std::rotate(tints_.begin(), found, found + 1);
    Tint& tint = tints_.front();
    if (!tint.pixels) {
        // Never marked opaque, even when this picture is, since the tint's alpha must be read from
        // the copy.
        tint.pixels = std::make_unique<CpuPicture>(width_, height_);
        multiplyChannels(pixels_.data(), tint.pixels->pixels_.data(), pixels_.size(), colour, opaque_);
    }
    return tint.pixels.get();
}

// Later calls return the marks as they stand, and `changed` leaves them alone. The first call
// allocates, so it must come before rows are shared out among threads.
std::span<std::uint8_t> CpuPicture::stencil() {
    if (stencil_.empty())
        stencil_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
    return stencil_;
}

}  // namespace zuvo
