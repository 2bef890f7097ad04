/*
 * Opens an SDL window and carries pixels drawn on the CPU into its surface. A drawer asks `frame`
 * for the picture, paints into it, then hands the painted parts to `show`, which goes through
 * `copyInto` where the frame is separate memory. SDL may replace the window's surface, as on a
 * resize, so these methods fetch it anew and compare it with the frame that they hold. After such
 * a change `show` does nothing until `frame` has been called again.
 */
#include "engine/render/window_surface.h"

#include <SDL.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/log.h"
#include "engine/render/cpu_picture.h"
#include "engine/render/display.h"

namespace zuvo {
namespace {

// Not an owner: whoever called `open` holds the object, and the destructor clears this.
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

std::unique_ptr<WindowSurface> WindowSurface::open(const std::string& title) {
    // The window's own surface, and no renderer's texture between it and the display.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Nothing is built yet, so no destructor runs and quits a video subsystem that never started.
    if (!startVideoOnDisplay()) return nullptr;
    std::unique_ptr<WindowSurface> surface(new WindowSurface);
    surface->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(frame::width), static_cast<int>(frame::height),
                                        SDL_WINDOW_RESIZABLE);
    // A failure here leaves through the destructor, which destroys the window, if there is one,
    // and quits video. The error is logged before that.
    if (!surface->window_ || !SDL_GetWindowSurface(surface->window_)) {
        log::error("No window can be opened ({}).", SDL_GetError());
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
    // The frame may wrap the window's own pixels, so it goes before the window that holds them.
    frame_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size WindowSurface::pixels() const {
    const SDL_Surface* shown = SDL_GetWindowSurface(window_);
    return shown ? Size{static_cast<float>(shown->w), static_cast<float>(shown->h)} : Size{};
}

// The CPU's pixels are those of the commonest layout by far, in which the window's own can be drawn into.
CpuPicture& WindowSurface::frame() {
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    const int width = std::max(shown ? shown->w : 0, 1);
    const int height = std::max(shown ? shown->h : 0, 1);
    // `CpuPicture` is given no row length and nothing here locks the surface while it is drawn
    // into, so rows must lie without padding (1280 pixels in 5120 bytes) and need no lock.
    const bool windowsOwn = shown && shown->format->format == SDL_PIXELFORMAT_XRGB8888 &&
                            shown->pitch == 4 * shown->w && !SDL_MUSTLOCK(shown) && shown->w > 0 &&
                            shown->h > 0;
    auto* pixels = windowsOwn ? static_cast<Pixel*>(shown->pixels) : nullptr;
    // Size alone is not enough: a new surface of the same size may have its pixels elsewhere.
    const bool same = frame_ && windowsOwn_ == windowsOwn && frame_->width() == width &&
                      frame_->height() == height && (!windowsOwn || frame_->pixels().data() == pixels);
    if (same) return *frame_;
    frame_ = windowsOwn ? std::make_unique<CpuPicture>(width, height, pixels)
                        : std::make_unique<CpuPicture>(width, height, true);
    windowsOwn_ = windowsOwn;
    return *frame_;
}

void WindowSurface::copyInto(SDL_Surface& shown, const std::vector<SDL_Rect>& parts) const {
    if (const auto format = pixmanFormatOf(shown.format->format)) {
        if (SDL_MUSTLOCK(&shown)) SDL_LockSurface(&shown);
        pixman_image_t* into = pixman_image_create_bits_no_clear(
            *format, shown.w, shown.h, static_cast<std::uint32_t*>(shown.pixels), shown.pitch);
        for (const SDL_Rect& part : parts) {
            // Frame and window both count rows from the top, so a part has the same corner in
            // each. The operator replaces what was there and blends nothing.
            pixman_image_composite32(PIXMAN_OP_SRC, frame_->image(), nullptr, into, part.x, part.y, 0, 0,
                                     part.x, part.y, part.w, part.h);
        }
        pixman_image_unref(into);
        if (SDL_MUSTLOCK(&shown)) SDL_UnlockSurface(&shown);
        return;
    }
    // Wraps the frame's pixels without copying them; freeing it leaves them alone.
    SDL_Surface* drawn =
        SDL_CreateRGBSurfaceWithFormatFrom(frame_->pixels().data(), frame_->width(), frame_->height(), 32,
                                           frame_->width() * 4, SDL_PIXELFORMAT_XRGB8888);
    for (const SDL_Rect& part : parts) {
        // SDL writes the clipped rectangle back into the target's, and `show` still needs the
        // parts as they were.
        SDL_Rect from = part;
        SDL_Rect into = part;
        SDL_BlitSurface(drawn, &from, &shown, &into);
    }
    SDL_FreeSurface(drawn);
}

void WindowSurface::show(const std::vector<Rect>& pixels) {
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    if (!shown || !frame_ || shown->w != frame_->width() || shown->h != frame_->height()) return;
    if (windowsOwn_ && static_cast<void*>(frame_->pixels().data()) != shown->pixels) return;
    std::vector<SDL_Rect> parts;
    for (const Rect& part : pixels) {
        const int left = std::max(static_cast<int>(std::floor(part.left())), 0);
        const int right = std::min(static_cast<int>(std::ceil(part.right())), shown->w);
        // Rows are turned over, and edges are rounded outwards so that pixels partly covered are
        // included. In a window 720 high, a part from 10.2 to 20.5 above the bottom takes rows 699
        // up to 710, which is 11 rows.
        const int top = std::max(shown->h - static_cast<int>(std::ceil(part.top())), 0);
        const int bottom = std::min(shown->h - static_cast<int>(std::floor(part.bottom())), shown->h);
        if (right > left && bottom > top) parts.push_back({left, top, right - left, bottom - top});
    }
    if (parts.empty()) return;
    if (!windowsOwn_) copyInto(*shown, parts);
    SDL_UpdateWindowSurfaceRects(window_, parts.data(), static_cast<int>(parts.size()));
}

}  // namespace zuvo
