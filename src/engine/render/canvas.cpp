#include "engine/render/canvas.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/render/damage.h"
#include "engine/render/gpu.h"
#include "engine/render/premultiply.h"
#include "engine/render/renderer.h"

namespace zuvo {

Canvas::Canvas(Size size) {
    texture_.size_ = {std::max(std::trunc(size.width), 1.F), std::max(std::trunc(size.height), 1.F)};
    texture_.inked_ = texture_.stored_ = {{}, texture_.size_};
}

void Canvas::paint(const std::function<void(Renderer&)>& draw) {
    paint({.units = texture_.size()}, draw);
}

void Canvas::paint(Renderer::Target target, const std::function<void(Renderer&)>& draw) {
    kept_.reset();
    paintPart(target, draw);
}

void Canvas::paintChanges(const std::function<void(Renderer&)>& draw) {
    Gpu* gpu = Gpu::current();
    if (!gpu) return;
    const Size size = texture_.size();
    DrawnItems items;
    {
        Renderer recorder(*gpu, {.pixels = size, .units = size, .record = &items});
        draw(recorder);
    }
    // Each region is a pass over all that `draw` draws; beyond these, regions are merged.
    constexpr std::size_t mostRegions = 4;
    const std::vector<Rect> regions =
        kept_ ? damage::merged(damage::between(*kept_, items), mostRegions, size, size)
              : std::vector{Rect{{}, size}};
    kept_ = std::move(items);
    for (const Rect& region : regions) paintPart({.units = size, .region = region}, draw);
}

void Canvas::paintPart(Renderer::Target target, const std::function<void(Renderer&)>& draw) {
    Gpu* gpu = bind();
    if (!gpu) return;
    target.framebuffer = framebuffer_.id();
    target.pixels = texture_.size();
    {
        Renderer renderer(*gpu, target);
        draw(renderer);
    }
    texture_.revise();
}

Image Canvas::read() {
    if (!bind()) return {};
    Image image{static_cast<int>(texture_.size().width), static_cast<int>(texture_.size().height)};
    image.pixels.resize(static_cast<std::size_t>(image.width * image.height));
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    for (Colour& pixel : image.pixels) pixel = unpremultiplied(pixel);
    return image;
}

Gpu* Canvas::bind() {
    Gpu* gpu = Gpu::current();
    if (!gpu) return nullptr;
    if (!framebuffer_) allocate(*gpu);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    return gpu;
}

void Canvas::allocate(Gpu& gpu) {
    const Size size = texture_.size();
    texture_.allocate(gpu, nullptr);
    stencil_ = gpu.create(GpuObject::Kind::renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_.id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, static_cast<GLsizei>(size.width),
                          static_cast<GLsizei>(size.height));

    framebuffer_ = gpu.create(GpuObject::Kind::framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.object_.id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_.id());
    Renderer(gpu, {framebuffer_.id(), size, size}).clear(colours::clear);
}

}  // namespace zuvo
