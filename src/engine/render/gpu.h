// The OpenGL ES 2 context, with the window or the offscreen surface that carries it. There is one at a time.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

#include "engine/render/gpu_object.h"
#include "engine/render/shaders.h"

struct SDL_Window;

namespace zuvo {

class Gpu {
public:
    // Opens a window on the user's display, in place of an offscreen surface. Null, with one log line, if it
    // cannot.
    static Gpu* openWindow(const std::string& title);

    // The window's context, or else an offscreen one that opens now. Null, with a log line, if there is none.
    static Gpu* current();
    static void close();

    Gpu() = default;
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;
    ~Gpu();

    SDL_Window* window() const { return window_; }
    Shaders& shaders() { return shaders_; }
    int largestTexture() const { return largestTexture_; }
    bool mipmapsAnySize() const { return mipmapsAnySize_; }

    // How many frames ago the window's back buffer was drawn, as the platform reports it; 0 when it holds
    // nothing known, and nothing at all when the platform does not say.
    std::optional<int> bufferAge() const;

    // Whether the window can put parts of its back buffer on the display without a swap, so that the back
    // buffer keeps what was drawn into it for good. Software GL on X does, and then only the parts that
    // changed travel to the display.
    bool showsParts() const { return static_cast<bool>(showPart_); }
    // These parts of the back buffer, in pixels from the bottom left, on the display.
    void showParts(const std::vector<Rect>& pixels);
    const std::string& renderer() const { return renderer_; }  // the driver's name for itself

    GpuObject create(GpuObject::Kind kind) { return {kind, bin_}; }
    void emptyBin();

private:
    static Gpu* open(const std::string& title, unsigned windowFlags);
    bool createContext(const std::string& title, unsigned windowFlags);
    void findBufferAge();
    void findShowingParts();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    Shaders shaders_;
    std::shared_ptr<GpuObject::Bin> bin_ = std::make_shared<GpuObject::Bin>();
    int largestTexture_ = 0;
    bool mipmapsAnySize_ = false;
    std::string renderer_;
    std::function<int()> bufferAgeQuery_;
    std::function<void(int x, int y, int width, int height)> showPart_;
};

}  // namespace zuvo
