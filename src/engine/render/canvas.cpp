#include "engine/render/canvas.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/render/cpu_picture.h"
#include "engine/render/damage.h"
#include "engine/render/drawing_way.h"
#include "engine/render/gpu.h"
#include "engine/render/premultiply.h"
#include "engine/render/renderer.h"

namespace zuvo {

Canvas::Canvas(Size size) {
    texture_.size_ = {std::max(std::trunc(size.width), 1.F), std::max(std::trunc(size.height), 1.F)};
    texture_.stored_ = {{}, texture_.size_};
    texture_.inked_ = {};  // nothing is painted yet
}

void Canvas::paint(const std::function<void(Renderer&)>& draw) {
    paint({.units = texture_.size()}, draw);
}

void Canvas::paint(Renderer::Target target, const std::function<void(Renderer&)>& draw) {
    kept_.reset();
    paintPart(target, draw);
}

void Canvas::paintChanges(const std::function<void(Renderer&)>& draw) {
    const bool inMemory = drawingWay() == DrawingWay::cpu;
    Gpu* gpu = inMemory ? nullptr : Gpu::current();
    if (!gpu && !inMemory) return;
    const Size size = texture_.size();
    DrawnItems items;
    {
        const Renderer::Target target{.pixels = size, .units = size, .record = &items};
        auto recorder = gpu ? std::make_unique<Renderer>(*gpu, target) : std::make_unique<Renderer>(target);
        draw(*recorder);
    }
    // Each region is a pass over all that `draw` draws; beyond these, regions are merged.
    constexpr std::size_t mostRegions = 4;
    if (kept_ && keptInMemory_ != inMemory) kept_.reset();  // the other way's pixels are not these
    keptInMemory_ = inMemory;
    const std::vector<Rect> regions =
        kept_ ? damage::merged(damage::between(*kept_, items), mostRegions, size, size)
              : std::vector{Rect{{}, size}};
    kept_ = std::move(items);
    for (const Rect& region : regions) paintPart({.units = size, .region = region}, draw);
}

void Canvas::paintPart(Renderer::Target target, const std::function<void(Renderer&)>& draw) {
    if (drawingWay() == DrawingWay::cpu) return paintInMemory(target, draw);
    Gpu* gpu = bind();
    if (!gpu) return;
    target.framebuffer = framebuffer_.id();
    target.pixels = texture_.size();
    if (!target.upright) widenInk(*gpu, target, draw);
    {
        Renderer renderer(*gpu, target);
        draw(renderer);
    }
    glFinish();  // before the rest of the frame, as `bind` says
    texture_.revise();
}

void Canvas::paintInMemory(Renderer::Target target, const std::function<void(Renderer&)>& draw) {
    const Size size = texture_.size();
    if (!texture_.cpu_)
        texture_.cpu_ =
            std::make_shared<CpuPicture>(static_cast<int>(size.width), static_cast<int>(size.height));
    texture_.object_ = {};  // a picture of it through the GL takes these pixels afresh
    target.pixels = size;
    target.pixelsInMemory = texture_.cpu_.get();
    if (!target.upright) {
        DrawnItems items;
        Renderer::Target recording = target;
        recording.record = &items;
        recording.pixelsInMemory = nullptr;
        {
            Renderer recorder(recording);
            draw(recorder);
        }
        widenInk(target, items);
    }
    {
        Renderer renderer(target);
        draw(renderer);
    }
    texture_.revise();
}

// A canvas that is drawn as a picture is trimmed to the part that has been painted, as a picture is to its
// inked part, so that a few strokes on a frame-sized canvas do not cost a frame of blending. All that it
// holds lies within the boxes of the items that painted it.
void Canvas::widenInk(Gpu& gpu, Renderer::Target target, const std::function<void(Renderer&)>& draw) {
    if (texture_.inked_ == Rect{{}, texture_.size()}) return;
    DrawnItems items;
    target.record = &items;
    {
        Renderer recorder(gpu, target);
        draw(recorder);
    }
    widenInk(target, items);
}

void Canvas::widenInk(const Renderer::Target& target, const DrawnItems& items) {
    const Size size = texture_.size();
    Rect& inked = texture_.inked_;
    if (inked == Rect{{}, size}) return;
    const float across = size.width / target.units.width;
    const float up = size.height / target.units.height;
    for (const DrawnItem& item : items) {
        const Rect& box = item.box;
        // From the top left, in whole pixels.
        const Vec2 topLeft{std::clamp(std::floor(box.left() * across), 0.F, size.width),
                           std::clamp(size.height - std::ceil(box.top() * up), 0.F, size.height)};
        const Vec2 bottomRight{std::clamp(std::ceil(box.right() * across), 0.F, size.width),
                               std::clamp(size.height - std::floor(box.bottom() * up), 0.F, size.height)};
        if (bottomRight.x <= topLeft.x || bottomRight.y <= topLeft.y) continue;
        const Rect part = Rect::between(topLeft, bottomRight);
        inked = inked.size.width > 0 ? inked.including(part) : part;
    }
}

Image Canvas::read() {
    Image image{static_cast<int>(texture_.size().width), static_cast<int>(texture_.size().height)};
    if (drawingWay() == DrawingWay::cpu) {
        image.pixels.resize(static_cast<std::size_t>(image.width * image.height), colours::clear);
        if (texture_.cpu_ && texture_.cpu_->width() == image.width) {
            const std::span<const Pixel> pixels = texture_.cpu_->pixels();
            for (std::size_t at = 0; at < image.pixels.size(); ++at)
                image.pixels[at] = unpremultiplied(colourOf(pixels[at]));
        }
        return image;
    }
    if (!bind()) return {};
    image.pixels.resize(static_cast<std::size_t>(image.width * image.height));
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    for (Colour& pixel : image.pixels) pixel = unpremultiplied(pixel);
    return image;
}

// Without a GPU, what is drawn while the driver still fills in an earlier drawing goes into a further queue
// of its, and a queue that falls idle holds on to the pictures that it last drew for good: more than 15 MB
// over a few hundred worksheets, through the frames that paint a canvas in their midst. So the driver
// finishes what came before a canvas, and the canvas, before it goes on. The next drawing mostly waits for it
// anyway, and the frames of the screens that paint one take no longer.
Gpu* Canvas::bind() {
    Gpu* gpu = Gpu::current();
    if (!gpu) return nullptr;
    glFinish();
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
