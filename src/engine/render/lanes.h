// Arithmetic on the channels of premultiplied pixels, eight 16-bit lanes at a time.
#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>

namespace zuvo {

// Each of eight 16-bit lanes times `factor` of 255, rounded: (x * f + 128 + ((x * f + 128) >> 8)) >> 8 is
// x * f / 255 to the nearest whole number.
inline __m128i scaledLanes(__m128i lanes, __m128i factor) {
    const __m128i product = _mm_add_epi16(_mm_mullo_epi16(lanes, factor), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
}

}  // namespace zuvo

#endif
