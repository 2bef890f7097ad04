// A window without OpenGL, whose picture is drawn on the CPU: a frame in memory that keeps what was drawn,
// of which the parts drawn again are put on the display by rectangle. Where the window's pixels are laid
// out as the CPU draws them, as they mostly are, the frame is the window's own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

struct SDL_Rect;
struct SDL_Surface;
struct SDL_Window;

namespace zuvo {

class CpuPicture;

class WindowSurface {
public:
    // Null, with one log line, when no window can be opened.
    static std::unique_ptr<WindowSurface> open(const std::string& title);
    // The one that is open, or null.
    static WindowSurface* current();

    WindowSurface(const WindowSurface&) = delete;
    WindowSurface& operator=(const WindowSurface&) = delete;
    ~WindowSurface();

    SDL_Window* window() const { return window_; }

    // The window's size now, in pixels.
    Size pixels() const;
    // The pixels to draw into, of the window's size now: new, and to be drawn whole, when that changed or
    // the window's pixels moved.
    CpuPicture& frame();

    // These parts of the frame, in pixels from the bottom left, on the display.
    void show(const std::vector<Rect>& pixels);

private:
    WindowSurface() = default;
    // Into a window whose pixels are laid out otherwise.
    void copyInto(SDL_Surface& shown, const std::vector<SDL_Rect>& parts) const;

    SDL_Window* window_ = nullptr;
    std::unique_ptr<CpuPicture> frame_;
    bool windowsOwn_ = false;  // the frame is the window's pixels
};

}  // namespace zuvo
