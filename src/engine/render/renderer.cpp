#include "engine/render/renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <tuple>

#include "engine/render/cpu_picture.h"
#include "engine/render/cpu_raster.h"
#include "engine/render/gpu.h"
#include "engine/render/mesh.h"
#include "engine/render/premultiply.h"

namespace zuvo {
namespace {

void setEnabled(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

bool isWhole(Vec2 point) {
    return std::abs(point.x - std::round(point.x)) < 0.01F && std::abs(point.y - std::round(point.y)) < 0.01F;
}

// The fractions of the way along `start` + `length` between which it lies within `low` and `high`.
std::pair<float, float> fractionsWithin(float start, float length, float low, float high) {
    const float one = std::clamp((low - start) / length, 0.F, 1.F);
    const float other = std::clamp((high - start) / length, 0.F, 1.F);
    return {std::min(one, other), std::max(one, other)};
}

Rect partOf(const Rect& box, Vec2 from, Vec2 to) {
    const auto [width, height] = box.size;
    return {box.origin + Vec2{from.x * width, from.y * height},
            {(to.x - from.x) * width, (to.y - from.y) * height}};
}

// A transparent pixel costs as much as any other, and pictures have wide empty margins.
Quad trimmed(Quad quad, const Rect& inked) {
    const Rect source = quad.source;
    const auto [left, right] =
        fractionsWithin(source.origin.x, source.size.width, inked.left(), inked.right());
    const auto [top, bottom] =
        fractionsWithin(source.origin.y, source.size.height, inked.bottom(), inked.top());
    quad.source = partOf(source, {left, top}, {right, bottom});
    quad.place = partOf(quad.place, {left, 1 - bottom}, {right, 1 - top});
    return quad;
}

// The renderer's rounding to pixels and a filter's reach stay within this, in design units.
constexpr float itemMargin = 2;

class Digest {
public:
    template <class Value>
    Digest& add(const Value& value) {
        const auto* byte = reinterpret_cast<const unsigned char*>(&value);
        for (std::size_t at = 0; at < sizeof value; ++at) value_ = (value_ ^ byte[at]) * 0x100000001b3;
        return *this;
    }
    Digest& addAll(std::span<const Vertex> vertices) {  // a vertex has no padding
        for (const Vertex& vertex : vertices) add(vertex);
        return *this;
    }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325;
};

Rect widened(const Rect& box, float margin) {
    return Rect::between(box.origin - Vec2{margin, margin},
                         box.origin + Vec2{box.size.width + margin, box.size.height + margin});
}

Rect overlapOf(const Rect& one, const Rect& other) {
    const Vec2 low{std::max(one.left(), other.left()), std::max(one.bottom(), other.bottom())};
    const Vec2 high{std::min(one.right(), other.right()), std::min(one.top(), other.top())};
    return high.x > low.x && high.y > low.y ? Rect::between(low, high) : Rect{};
}

// The pixels that an opaque quad surely covers: all of its box, less the pixels that its edges cut, unless
// they lie beyond the clip.
Rect coverWithin(const Rect& box, const Rect& view) {
    const float left = box.left() <= view.left() ? view.left() : box.left() + 1;
    const float right = box.right() >= view.right() ? view.right() : box.right() - 1;
    const float bottom = box.bottom() <= view.bottom() ? view.bottom() : box.bottom() + 1;
    const float top = box.top() >= view.top() ? view.top() : box.top() - 1;
    return left < right && bottom < top ? Rect::between({left, bottom}, {right, top}) : Rect{};
}

}  // namespace

// A texture's first row is its top, a window's is its bottom; so everything but the window is drawn upside
// down.
Renderer::Renderer(Gpu& gpu, const Target& target) : gpu_(&gpu), target_(target) {
    gpu_->emptyBin();  // first, so that the last scene's pictures are gone before the next one's come
    const auto [width, height] = target.pixels;
    toPixels_ = Transform::of({}, 0, {width / target.units.width, height / target.units.height});
    if (target.framebuffer != 0 && !target.upright)
        toPixels_ = Transform::of({0, height}, 0, {1, -1}) * toPixels_;
    toClipSpace_ = Transform::of({-1, -1}, 0, {2 / width, 2 / height}) * toPixels_;
    wholeView_ = target.region.value_or(Rect{{}, target.units});

    if (!target.record) {
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glViewport(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height));
    }
    setView(wholeView_);
    setMasks({});
}

// Pixels in memory hold their top row first, whatever they are drawn for.
Renderer::Renderer(const Target& target) : gpu_(nullptr), target_(target) {
    const auto [width, height] = target.pixels;
    toPixels_ = Transform::of({0, height}, 0, {width / target.units.width, -height / target.units.height});
    toClipSpace_ = Transform::of({-1, -1}, 0, {2 / width, 2 / height}) * toPixels_;
    wholeView_ = target.region.value_or(Rect{{}, target.units});
    if (!target.record && target.pixelsInMemory)
        cpu_ = std::make_unique<CpuRaster>(*target.pixelsInMemory, toPixels_);
    setView(wholeView_);
    setMasks({});
}

Renderer::~Renderer() {
    flush();
}

void Renderer::clear(Colour colour) {
    const std::uint64_t key = Digest().add(colour).add(masksInForce()).value();
    if (target_.record) return note(view_, key);
    if (hides(key)) return;
    flush();
    const Colour value = premultiplied(colour);
    if (onCpu()) {
        if (cpu_) cpu_->clear(value);
        return;
    }
    glClearColor(value.red / 255.F, value.green / 255.F, value.blue / 255.F, value.alpha / 255.F);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::draw(Texture& texture, const Quad& quad, const Transform& toTarget) {
    if (stencilsByBox()) return fill(quad.place, colours::white, toTarget);
    if (quad.source.size.width == 0 || quad.source.size.height == 0) return;
    // What a new scene awaits includes what is faded out or out of view: it comes in in the first frames.
    if (lists(texture) || quad.colour.alpha == 0 || !inView(quad.place, toTarget)) return;
    if (!ready(texture, drawnSmall(texture, quad, toTarget))) return;

    const bool normal = quad.blend == Blend::normal;
    // A fill costs a fraction of a picture's pixels without a GPU, and gives the same ones.
    if (texture.plain_ && normal && quad.colour == colours::white) {
        texture.forgetPixels();
        if (texture.plain_->alpha == 0) return;
        const Quad plain{.place = quad.place, .colour = *texture.plain_};
        return batch({.blended = texture.plain_->alpha != 255}, plain, {1, 1}, toTarget);
    }
    const Filter filter = filterFor(texture, quad, toTarget);
    // Drawn pixel for pixel, rows of one colour each are fills too. Damage is found with the picture, whole.
    if (!texture.bands_.empty() && !target_.record && normal && quad.colour == colours::white &&
        filter == Filter::nearest && quad.source == Rect{{}, texture.size_}) {
        texture.forgetPixels();
        return drawBands(texture.bands_, quad.place, texture.size_, toTarget);
    }
    const Material material{
        .shading = normal && quad.colour == colours::white ? Shading::picture : Shading::tintedPicture,
        .texture = texture.object_.id(),
        .picture = onCpu() ? texture.cpu_ : nullptr,
        .revision = texture.revision(),
        .filter = filter,
        .blended = !(normal && texture.opaque_ && quad.colour.alpha == 255),
    };
    texture.forgetPixels();
    // A mipmap spreads the edge further than the margin that trimming leaves.
    const bool trims = material.filter != Filter::mipmapped;
    Quad drawn = trims ? trimmed(quad, texture.inked_) : quad;
    drawn.source.origin -= texture.stored_.origin;
    batch(material, drawn, texture.stored_.size, toTarget);
}

void Renderer::drawBands(const std::vector<Band>& bands, const Rect& place, Size pictureSize,
                         const Transform& toTarget) {
    const float rowHeight = place.size.height / pictureSize.height;
    for (const Band& band : bands) {
        const Rect rows{
            {place.origin.x, place.top() - static_cast<float>(band.firstRow + band.rows) * rowHeight},
            {place.size.width, static_cast<float>(band.rows) * rowHeight}};
        if (band.colour.alpha == 0 || !inView(rows, toTarget)) continue;
        batch({.blended = band.colour.alpha != 255}, {.place = rows, .colour = band.colour}, {1, 1},
              toTarget);
    }
}

// Each part of a mesh is an item of its own, so that as a trace grows only its last part is drawn again.
void Renderer::draw(Mesh& mesh, Colour tint, const Transform& toTarget) {
    if (mesh.vertexCount() == 0 || tint.alpha == 0 || !inView(mesh.bounds(), toTarget)) return;
    const std::uint64_t drawnAs = Digest().add(toTarget).add(tint).add(masksInForce()).value();
    const std::vector<Mesh::Part>& parts = mesh.parts();
    std::vector<bool> shown(parts.size());
    for (std::size_t index = 0; index < parts.size(); ++index) {
        if (!inView(parts[index].bounds, toTarget)) continue;
        const std::uint64_t key =
            Digest().add(drawnAs).add(mesh.identity()).add(index).add(parts[index].count).value();
        if (target_.record) {
            note(widened(toTarget.apply(parts[index].bounds), itemMargin), key);
            continue;
        }
        shown[index] = !hides(key);
    }
    if (target_.record || std::ranges::find(shown, true) == shown.end()) return;
    flush();
    const Transform toPixels = toPixels_ * toTarget;
    const float pixelsToAUnit = std::sqrt(std::abs(toPixels.a * toPixels.d - toPixels.b * toPixels.c));
    if (onCpu()) return drawOnCpu(mesh, shown, tint, std::max(pixelsToAUnit, 1.F), toTarget);
    const Shaders::Settings settings{
        .toClipSpace = toClipSpace_ * toTarget,
        .threshold = stencilsByBox() ? 0 : masks_.threshold,
        .tint = premultiplied(tint),
        .sharpness = std::max(pixelsToAUnit, 1.F),
    };
    mesh.bind(*gpu_);
    gpu_->shaders().use(Shading::shape, settings, nullptr);
    glEnable(GL_BLEND);
    drawParts(mesh, shown);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void Renderer::drawOnCpu(const Mesh& mesh, const std::vector<bool>& shown, Colour tint, float sharpness,
                         const Transform& toTarget) {
    if (!cpu_) return;
    // The raster takes positions in the target's units.
    std::vector<Vertex> placed;
    const std::vector<Vertex>& vertices = mesh.vertices();
    for (std::size_t index = 0; index < mesh.parts().size(); ++index) {
        if (!shown[index]) continue;
        const Mesh::Part& part = mesh.parts()[index];
        for (std::size_t at = part.first; at < part.first + part.count; ++at) {
            Vertex vertex = vertices[at];
            vertex.position = toTarget.apply(vertex.position);
            placed.push_back(vertex);
        }
    }
    cpu_->drawShapes(placed, premultiplied(tint), sharpness, stencilsByBox() ? 0 : masks_.threshold);
}

// The parts shown, in order, a few together. Without a GPU, the driver takes room for each call's vertices as
// it draws, and a call of thousands takes pages of its own, afresh in each frame.
void Renderer::drawParts(const Mesh& mesh, const std::vector<bool>& shown) {
    constexpr std::size_t mostAtOnce = 4 * Mesh::verticesAPart;
    std::size_t first = 0;
    std::size_t count = 0;
    const auto drawRun = [&] {
        if (count > 0) glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
        count = 0;
    };
    for (std::size_t index = 0; index < mesh.parts().size(); ++index) {
        const Mesh::Part& part = mesh.parts()[index];
        if (!shown[index]) {
            drawRun();
            continue;
        }
        if (count + part.count > mostAtOnce) drawRun();
        if (count == 0) first = part.first;
        count += part.count;
    }
    drawRun();
}

void Renderer::drawWarped(Texture& texture, int columns, int rows, const std::vector<Vec2>& corners,
                          Colour colour, const Transform& toTarget) {
    const auto points = static_cast<std::size_t>((columns + 1) * (rows + 1));
    if (columns < 1 || rows < 1 || corners.size() != points || colour.alpha == 0) return;
    if (stencilsByBox() || lists(texture) || !ready(texture)) return;
    texture.forgetPixels();
    Digest digest;
    digest.add(texture.revision()).add(colour).add(toTarget).add(columns).add(rows).add(masksInForce());
    Rect box{toTarget.apply(corners.front()), {}};
    for (const Vec2& corner : corners) {
        digest.add(corner);
        box = box.including(toTarget.apply(corner));
    }
    if (target_.record) return note(widened(box, itemMargin), digest.value());
    if (hides(digest.value())) return;
    const Material material{.shading = colour == colours::white ? Shading::picture : Shading::tintedPicture,
                            .texture = texture.object_.id(),
                            .picture = onCpu() ? texture.cpu_ : nullptr};
    if (material != material_) flush();
    material_ = material;

    const Size picture = texture.size();
    const Rect& stored = texture.stored_;
    const Colour shade = premultiplied(colour);
    const auto vertex = [&](int column, int row) {
        const Vec2 lookup{(picture.width * column / columns - stored.origin.x) / stored.size.width,
                          (picture.height * (rows - row) / rows - stored.origin.y) / stored.size.height};
        return Vertex{toTarget.apply(corners[static_cast<std::size_t>(row * (columns + 1) + column)]), lookup,
                      shade};
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vertex lowerLeft = vertex(column, row);
            const Vertex upperRight = vertex(column + 1, row + 1);
            vertices_.insert(vertices_.end(), {lowerLeft, vertex(column + 1, row), upperRight, lowerLeft,
                                               upperRight, vertex(column, row + 1)});
        }
    }
}

void Renderer::paintAside(const std::function<void()>& paint) {
    flush();
    paint();
    if (onCpu()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer);
    glViewport(0, 0, static_cast<GLsizei>(target_.pixels.width), static_cast<GLsizei>(target_.pixels.height));
    const Rect view = view_;
    view_ = {};
    setView(view);
    setMasks(masks_);
}

void Renderer::fill(const Rect& place, Colour colour, const Transform& toTarget) {
    if (colour.alpha == 0 || !inView(place, toTarget)) return;
    batch({.blended = colour.alpha != 255}, {.place = place, .colour = colour}, {1, 1}, toTarget);
}

namespace {

Size sourceOf(const Quad& quad) {
    return {std::abs(quad.source.size.width), std::abs(quad.source.size.height)};
}

}  // namespace

Size Renderer::drawnSize(const Quad& quad, const Transform& toTarget) const {
    const Transform toPixels = toPixels_ * toTarget;
    return {std::hypot(toPixels.a, toPixels.b) * std::abs(quad.place.size.width),
            std::hypot(toPixels.c, toPixels.d) * std::abs(quad.place.size.height)};
}

// In a mipmap, a part of a texture would run into its neighbours: only a whole one is drawn from them.
bool Renderer::drawnSmall(const Texture& texture, const Quad& quad, const Transform& toTarget) const {
    const Size source = sourceOf(quad);
    const Size drawn = drawnSize(quad, toTarget);
    return source == texture.size() && drawn.width < source.width / 2 && drawn.height < source.height / 2;
}

Renderer::Filter Renderer::filterFor(Texture& texture, const Quad& quad, const Transform& toTarget) const {
    const Transform toPixels = toPixels_ * toTarget;
    const Size source = sourceOf(quad);
    const Size drawn = drawnSize(quad, toTarget);
    const bool sameSize =
        std::abs(drawn.width - source.width) + std::abs(drawn.height - source.height) < 0.01F;
    const bool onTheGrid = toPixels.b == 0 && toPixels.c == 0 && isWhole(quad.source.origin) &&
                           isWhole(toPixels.apply(quad.place.origin));
    if (sameSize && onTheGrid) return Filter::nearest;

    if (source != texture.size()) return Filter::linear;
    if (drawnSmall(texture, quad, toTarget)) {
        if (onCpu()) return texture.stored_.size == texture.size_ ? Filter::mipmapped : Filter::linear;
        return texture.makeMipmaps() ? Filter::mipmapped : Filter::linear;
    }
    if (drawn.width < source.width * 0.9F && drawn.height < source.height * 0.9F && !onCpu())
        texture.expectMipmaps();
    return Filter::linear;
}

bool Renderer::ready(Texture& texture, bool drawnSmall) {
    return onCpu() ? texture.keepInMemory() : texture.upload(*gpu_, drawnSmall);
}

void Renderer::batch(const Material& material, const Quad& quad, Size textureSize,
                     const Transform& toTarget) {
    if (material != material_) flush();
    material_ = material;

    // Light that hides nothing is added, so both blends share one function and one batch.
    Colour colour = premultiplied(quad.colour);
    if (quad.blend == Blend::additive) colour.alpha = 0;

    const auto corner = [&](float right, float up) {
        const auto& [place, source] = std::tie(quad.place, quad.source);
        return Vertex{toTarget.apply(place.origin + Vec2{right * place.size.width, up * place.size.height}),
                      {(source.origin.x + right * source.size.width) / textureSize.width,
                       (source.origin.y + (1 - up) * source.size.height) / textureSize.height},
                      colour};
    };
    const Vertex lowerLeft = corner(0, 0);
    const Vertex upperRight = corner(1, 1);
    const std::array corners{lowerLeft, corner(1, 0), upperRight, lowerLeft, upperRight, corner(0, 1)};
    const std::uint64_t key = Digest()
                                  .add(material.shading)
                                  .add(material.revision)
                                  .add(material.filter)
                                  .add(material.blended)
                                  .addAll(corners)
                                  .add(masksInForce())
                                  .value();
    if (target_.record) {
        Rect box{lowerLeft.position, {}};
        for (const Vertex& vertex : corners) box = box.including(vertex.position);
        const bool upright =
            lowerLeft.position.y == corners[1].position.y && lowerLeft.position.x == corners[5].position.x &&
            upperRight.position.x == corners[1].position.x && upperRight.position.y == corners[5].position.y;
        if (!upright)
            return noteTurned(
                {lowerLeft.position, corners[1].position, upperRight.position, corners[5].position}, box,
                key);
        const bool hidesWhatIsBehind = !material.blended && masks_.taken == 0;
        return note(widened(box, itemMargin), key,
                    hidesWhatIsBehind ? std::optional(coverWithin(box, view_)) : std::nullopt);
    }
    if (hides(key)) return;
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
}

void Renderer::note(const Rect& box, std::uint64_t key, std::optional<Rect> covers) const {
    const Rect seen = overlapOf(box, view_);
    if (seen.size.width <= 0) return;
    const std::uint64_t look = Digest().add(key).add(view_.origin).add(view_.size).value();
    target_.record->push_back({seen, look, key, covers, masks_.written != 0});
    if (target_.drawers) target_.drawers->push_back(drawer_);
}

// The upright box of a turned quad holds up to twice its area, which a moving quad would leave as damage. In
// bands it is hugged closer: each band spans the quad's edges between its bottom and top.
void Renderer::noteTurned(const std::array<Vec2, 4>& quad, const Rect& box, std::uint64_t key) const {
    constexpr float smallest = 128 * 128;  // a smaller quad is noted in one box
    constexpr int bands = 4;
    if (box.size.width * box.size.height < smallest) return note(widened(box, itemMargin), key);
    const float bandHeight = box.size.height / bands;
    for (int band = 0; band < bands; ++band) {
        const float low = box.bottom() + static_cast<float>(band) * bandHeight;
        const float high = band + 1 == bands ? box.top() : low + bandHeight;
        float left = INFINITY;
        float right = -INFINITY;
        const auto reach = [&](float x) {
            std::tie(left, right) = std::pair{std::min(left, x), std::max(right, x)};
        };
        for (std::size_t corner = 0; corner < quad.size(); ++corner) {
            const Vec2 from = quad[corner];
            const Vec2 to = quad[(corner + 1) % quad.size()];
            if (from.y == to.y) {
                if (low <= from.y && from.y <= high) {
                    reach(from.x);
                    reach(to.x);
                }
                continue;
            }
            const auto [first, last] = fractionsWithin(from.y, to.y - from.y, low, high);
            if (first == last) continue;  // it passes the band by, or only touches it
            reach(from.x + first * (to.x - from.x));
            reach(from.x + last * (to.x - from.x));
        }
        if (left <= right) note(widened(Rect::between({left, low}, {right, high}), itemMargin), key);
    }
}

bool Renderer::lists(const Texture& texture) const {
    if (!target_.awaited) return false;
    if (texture.ahead_) target_.awaited->push_back(texture.ahead_.get());
    return true;
}

std::uint64_t Renderer::masksInForce() const {
    return Digest()
        .add(masks_.taken)
        .add(masks_.tested)
        .add(masks_.wanted)
        .add(masks_.written)
        .add(masks_.threshold.value_or(-1))
        .value();
}

void Renderer::flush() {
    if (vertices_.empty()) return;
    if (onCpu()) {
        if (cpu_) {
            const auto sampling = material_.filter == Filter::nearest  ? CpuRaster::Sampling::nearest
                                  : material_.filter == Filter::linear ? CpuRaster::Sampling::linear
                                                                       : CpuRaster::Sampling::mipmapped;
            cpu_->drawQuads({.shading = material_.shading,
                             .picture = material_.picture.get(),
                             .sampling = sampling,
                             .blended = material_.blended},
                            vertices_);
        }
        vertices_.clear();
        return;
    }
    if (material_.texture != 0) {
        const GLint plain = material_.filter == Filter::nearest ? GL_NEAREST : GL_LINEAR;
        glBindTexture(GL_TEXTURE_2D, material_.texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, plain);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        material_.filter == Filter::mipmapped ? GL_LINEAR_MIPMAP_NEAREST : plain);
    }
    setEnabled(GL_BLEND, material_.blended);
    gpu_->shaders().use(material_.shading, {toClipSpace_, masks_.threshold}, vertices_.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
}

bool Renderer::inView(const Rect& place, const Transform& toTarget) const {
    const Rect box = toTarget.apply(place);
    return box.left() < view_.right() && box.right() > view_.left() && box.bottom() < view_.top() &&
           box.top() > view_.bottom();
}

float Renderer::density() const {
    return std::max(std::abs(toPixels_.a), std::abs(toPixels_.d));
}

}  // namespace zuvo
