// A texture that can be drawn on and read back. It starts transparent, and needs no context until it is
// painted.
#pragma once

#include <functional>
#include <optional>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace zuvo {

class Renderer;

class Canvas {
public:
    explicit Canvas(Size size);  // cut to whole pixels, one for each design unit

    // Adds to what it holds. Not for use while another target is being drawn.
    void paint(const std::function<void(Renderer&)>& draw);

    // The same with these settings of the target; its framebuffer and pixels are the canvas's own.
    void paint(Renderer::Target target, const std::function<void(Renderer&)>& draw);

    // Paints again only the parts where what `draw` draws differs from what it drew the last time that it
    // was given here. It paints all that the canvas is to hold, from clear.
    void paintChanges(const std::function<void(Renderer&)>& draw);

    // It is only ever painted whole, with no transparent pixel, so it is drawn without blending.
    void markOpaque() { texture_.opaque_ = true; }

    // Empty when there is no way to draw.
    Image read();

    Texture& texture() { return texture_; }

private:
    void paintPart(Renderer::Target target, const std::function<void(Renderer&)>& draw);
    void widenInk(Gpu& gpu, Renderer::Target target, const std::function<void(Renderer&)>& draw);
    void widenInk(const Renderer::Target& target, const DrawnItems& items);
    Gpu* bind();
    void paintInMemory(Renderer::Target target, const std::function<void(Renderer&)>& draw);
    void allocate(Gpu& gpu);

    Texture texture_;
    GpuObject framebuffer_;
    GpuObject stencil_;
    std::optional<DrawnItems> kept_;
    bool keptInMemory_ = false;  // whether `kept_` was painted on the CPU  // what `paintChanges` last drew,
                                 // while nothing else was painted since
};

}  // namespace zuvo
