#include "engine/render/window_surface.h"

#include <SDL.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <pixman.h>

#include <bit>
#include <cmath>
#include <optional>

#include "engine/base/log.h"
#include "engine/render/cpu_picture.h"

namespace zuvo {
namespace {

WindowSurface* opened = nullptr;

// The layouts that compositing can write straight into; SDL converts any other.
std::optional<pixman_format_code_t> pixmanFormatOf(Uint32 format) {
    switch (format) {
        case SDL_PIXELFORMAT_XRGB8888: return PIXMAN_x8r8g8b8;
        case SDL_PIXELFORMAT_ARGB8888: return PIXMAN_a8r8g8b8;
        case SDL_PIXELFORMAT_XBGR8888: return PIXMAN_x8b8g8r8;
        case SDL_PIXELFORMAT_ABGR8888: return PIXMAN_a8b8g8r8;
        case SDL_PIXELFORMAT_RGB565: return PIXMAN_r5g6b5;
        default: return {};
    }
}

}  // namespace

// Red and blue change places, and the alpha that the frame never sets is opaque: four pixels at a time
// where the processor can.
void WindowSurface::showSwapped(const SDL_Rect& part, SDL_Surface& shown) const {
    static_assert(std::endian::native == std::endian::little, "a pixel's red is its lowest byte");
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(frame_->pixels().data());
    const auto swapped = [](std::uint32_t pixel) {
        return 0xff000000U | (pixel & 0x0000ff00U) | (pixel & 0xffU) << 16 | (pixel >> 16 & 0xffU);
    };
    for (int y = part.y; y < part.y + part.h; ++y) {
        const std::uint32_t* from = pixels + static_cast<std::ptrdiff_t>(y * frame_->width() + part.x);
        auto* into = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(shown.pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * shown.pitch) +
                     part.x;
        int x = 0;
#if defined(__SSE2__)
        const __m128i lowest = _mm_set1_epi32(0xff);
        const __m128i green = _mm_set1_epi32(0xff00);
        const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000U));
        for (; x + 4 <= part.w; x += 4) {
            const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
            const __m128i red = _mm_slli_epi32(_mm_and_si128(four, lowest), 16);
            const __m128i blue = _mm_and_si128(_mm_srli_epi32(four, 16), lowest);
            const __m128i rest = _mm_or_si128(_mm_and_si128(four, green), opaque);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(into + x),
                             _mm_or_si128(rest, _mm_or_si128(red, blue)));
        }
#endif
        for (; x < part.w; ++x) into[x] = swapped(from[x]);
    }
}

std::unique_ptr<WindowSurface> WindowSurface::open(const std::string& title) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Left to itself, SDL ends up with a driver that shows nothing. SDL_VIDEODRIVER still wins over this
    // list.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    // The window's own surface, and no renderer's texture between it and the display.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::error("No window can be opened: this app needs a display ({}).", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<WindowSurface> surface(new WindowSurface);
    surface->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(frame::width), static_cast<int>(frame::height),
                                        SDL_WINDOW_RESIZABLE);
    if (!surface->window_ || !SDL_GetWindowSurface(surface->window_)) {
        log::error("No window can be opened: this app needs a display ({}).", SDL_GetError());
        return nullptr;
    }
    opened = surface.get();
    return surface;
}

WindowSurface* WindowSurface::current() {
    return opened;
}

WindowSurface::~WindowSurface() {
    if (opened == this) opened = nullptr;
    frame_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size WindowSurface::pixels() const {
    const SDL_Surface* shown = SDL_GetWindowSurface(window_);
    return shown ? Size{static_cast<float>(shown->w), static_cast<float>(shown->h)} : Size{};
}

CpuPicture& WindowSurface::frame() {
    const Size size = pixels();
    const auto width = static_cast<int>(size.width);
    const auto height = static_cast<int>(size.height);
    if (!frame_ || frame_->width() != std::max(width, 1) || frame_->height() != std::max(height, 1))
        frame_ = std::make_unique<CpuPicture>(width, height, true);
    return *frame_;
}

void WindowSurface::show(const std::vector<Rect>& pixels) {
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    if (!shown || !frame_ || shown->w != frame_->width() || shown->h != frame_->height()) return;
    std::vector<SDL_Rect> parts;
    for (const Rect& part : pixels) {
        const int left = std::max(static_cast<int>(std::floor(part.left())), 0);
        const int right = std::min(static_cast<int>(std::ceil(part.right())), shown->w);
        const int top = std::max(shown->h - static_cast<int>(std::ceil(part.top())), 0);
        const int bottom = std::min(shown->h - static_cast<int>(std::floor(part.bottom())), shown->h);
        if (right > left && bottom > top) parts.push_back({left, top, right - left, bottom - top});
    }
    if (parts.empty()) return;

    if (shown->format->format == SDL_PIXELFORMAT_XRGB8888 ||
        shown->format->format == SDL_PIXELFORMAT_ARGB8888) {
        // The commonest layout by far, which compositing would convert a pixel at a time.
        if (SDL_MUSTLOCK(shown)) SDL_LockSurface(shown);
        for (const SDL_Rect& part : parts) showSwapped(part, *shown);
        if (SDL_MUSTLOCK(shown)) SDL_UnlockSurface(shown);
    } else if (const auto format = pixmanFormatOf(shown->format->format)) {
        if (SDL_MUSTLOCK(shown)) SDL_LockSurface(shown);
        pixman_image_t* into = pixman_image_create_bits_no_clear(
            *format, shown->w, shown->h, static_cast<std::uint32_t*>(shown->pixels), shown->pitch);
        for (const SDL_Rect& part : parts) {
            pixman_image_composite32(PIXMAN_OP_SRC, frame_->image(), nullptr, into, part.x, part.y, 0, 0,
                                     part.x, part.y, part.w, part.h);
        }
        pixman_image_unref(into);
        if (SDL_MUSTLOCK(shown)) SDL_UnlockSurface(shown);
    } else {
        SDL_Surface* drawn =
            SDL_CreateRGBSurfaceWithFormatFrom(frame_->pixels().data(), frame_->width(), frame_->height(), 32,
                                               frame_->width() * 4, SDL_PIXELFORMAT_XBGR8888);
        for (SDL_Rect& part : parts) {
            SDL_Rect into = part;
            SDL_BlitSurface(drawn, &part, shown, &into);
        }
        SDL_FreeSurface(drawn);
    }
    SDL_UpdateWindowSurfaceRects(window_, parts.data(), static_cast<int>(parts.size()));
}

}  // namespace zuvo
