// Draws for the nodes, in batches and with premultiplied alpha. It lives for one pass over one target.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/render/shaders.h"
#include "engine/render/texture.h"

namespace zuvo {

class CpuPicture;
class CpuRaster;
class Mesh;
namespace picturesAhead {
struct Request;
}

enum class Blend { normal, additive };

// A part of a texture, stretched over a box.
struct Quad {
    Rect place;   // in the space that the transform starts from
    Rect source;  // in pixels from the texture's top left; a negative width or height runs back, and mirrors
    Colour colour;
    Blend blend = Blend::normal;
};

// Which pixels a stencil lets through.
struct MaskRule {
    float alphaThreshold = 1;  // those whose alpha is above it; at 1, all that its pictures' boxes cover
    bool inverted = false;     // all the others
};

// One thing drawn: the box that it may touch, in the target's design units, and a digest of all that
// decides its pixels (picture, corners, colours, blending, clip and masks).
struct DrawnItem {
    Rect box;
    std::uint64_t look = 0;
    std::uint64_t key = 0;       // the same, but for the clip, which differs from one pass to another
    std::optional<Rect> covers;  // all that an opaque picture hides, within its edges
    bool writesStencil = false;
};
using DrawnItems = std::vector<DrawnItem>;

class Renderer {
public:
    struct Target {
        unsigned framebuffer = 0;  // 0 is the window
        Size pixels;
        Size units;                    // the design units that are stretched over it
        std::optional<Rect> region;    // in design units: only this part is drawn. All of it, unless given
        DrawnItems* record = nullptr;  // when given, nothing is drawn: each item is noted there instead
        bool upright = false;          // a framebuffer drawn as the window is, bottom row first
        const std::unordered_set<std::uint64_t>* hidden = nullptr;  // the keys of items not to be drawn
        // When given with `record`: the name of what drew each item, to find out what keeps changing.
        std::vector<std::string>* drawers = nullptr;
        // When given, with `record`, no picture is uploaded either: those that wait to be prepared ahead are
        // listed there instead, in the order drawn.
        std::vector<picturesAhead::Request*>* awaited = nullptr;
        // Pixels in memory, drawn into on the CPU in place of the framebuffer.
        CpuPicture* pixelsInMemory = nullptr;
    };

    Renderer(Gpu& gpu, const Target& target);
    // Draws on the CPU into the target's pixels in memory, or records as the GL's would for such a target.
    explicit Renderer(const Target& target);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();  // draws what is still in the batch

    void clear(Colour colour);
    void draw(Texture& texture, const Quad& quad, const Transform& toTarget);
    void draw(Mesh& mesh, Colour tint, const Transform& toTarget);
    void fill(const Rect& place, Colour colour, const Transform& toTarget = {});

    // The texture spread over a grid of `columns` x `rows` cells whose corners may stand anywhere: `corners`
    // holds (columns + 1) x (rows + 1) points, row by row from the lower left, each where the texture's
    // evenly spaced point of that row and column is to be drawn.
    void drawWarped(Texture& texture, int columns, int rows, const std::vector<Vec2>& corners, Colour colour,
                    const Transform& toTarget);

    // Lets `paint` draw into another target in the middle of this pass, which then goes on where it was.
    void paintAside(const std::function<void()>& paint);

    // Whatever `drawInside` draws is cut to the upright box around `place`.
    void clipped(const Rect& place, const Transform& toTarget, const std::function<void()>& drawInside);

    // Whatever `drawInside` draws is cut to what `drawStencil` draws, which itself is not seen. Up to 8 deep.
    void masked(MaskRule rule, const std::function<void()>& drawStencil,
                const std::function<void()>& drawInside);

    // Whether the pass only lists the pictures that wait to be prepared, out of view or not.
    bool listsAwaited() const { return target_.awaited != nullptr; }

    // Whether any of the box can be seen, given the target's edges and the boxes that clip it.
    bool inView(const Rect& place, const Transform& toTarget) const;

    // Whether the items recorded are to be named by what draws them, and who draws those that follow.
    bool namesDrawers() const { return target_.drawers != nullptr; }
    void drawingFor(std::string name) { drawer_ = std::move(name); }

    // Pixels of the target for one design unit: text is rasterised by it, to be sharp on dense displays.
    float density() const;

private:
    enum class Filter { nearest, linear, mipmapped };

    // What the quads of one batch have in common.
    struct Material {
        Shading shading = Shading::solid;
        unsigned texture = 0;
        std::shared_ptr<CpuPicture> picture;  // on the CPU, in place of the texture
        std::uint64_t revision = 0;           // of the texture's pixels
        Filter filter = Filter::linear;
        bool blended = true;

        bool operator==(const Material&) const = default;
    };

    // Each mask in force has one bit of the stencil buffer.
    struct Masks {
        unsigned taken = 0;
        unsigned tested = 0;
        unsigned wanted = 0;   // the values that the tested bits must have
        unsigned written = 0;  // while a stencil is drawn: its bit
        std::optional<float> threshold;
    };

    bool onCpu() const { return gpu_ == nullptr; }
    // Its pixels ready for this way of drawing: on the GPU, or in memory. False when there is nothing to
    // draw.
    bool ready(Texture& texture, bool drawnSmall = false);
    Filter filterFor(Texture& texture, const Quad& quad, const Transform& toTarget) const;
    // Each run of like rows as a fill, where the picture is drawn pixel for pixel.
    void drawBands(const std::vector<Band>& bands, const Rect& place, Size pictureSize,
                   const Transform& toTarget);
    Size drawnSize(const Quad& quad, const Transform& toTarget) const;  // in pixels
    bool drawnSmall(const Texture& texture, const Quad& quad, const Transform& toTarget) const;
    void batch(const Material& material, const Quad& quad, Size textureSize, const Transform& toTarget);
    void note(const Rect& box, std::uint64_t key, std::optional<Rect> covers = {}) const;
    bool lists(const Texture& texture) const;  // true when the pass only lists what it awaits
    void noteTurned(const std::array<Vec2, 4>& quad, const Rect& box, std::uint64_t key) const;
    std::uint64_t masksInForce() const;  // their digest
    bool hides(std::uint64_t key) const { return target_.hidden && target_.hidden->contains(key); }
    void flush();
    void drawParts(const Mesh& mesh, const std::vector<bool>& shown);
    void setView(const Rect& view);
    void setMasks(const Masks& masks);
    void clearStencilBit(unsigned bit);
    void drawOnCpu(const Mesh& mesh, const std::vector<bool>& shown, Colour tint, float sharpness,
                   const Transform& toTarget);
    bool stencilsByBox() const { return masks_.written != 0 && !masks_.threshold; }

    Gpu* gpu_;
    Target target_;
    std::unique_ptr<CpuRaster> cpu_;  // when it draws into pixels in memory
    Transform toPixels_;
    Transform toClipSpace_;
    Rect view_;
    Rect wholeView_;  // the region that this pass draws
    Masks masks_;
    unsigned dirtyStencilBits_ = 0xFF;
    Material material_;
    std::vector<Vertex> vertices_;
    std::string drawer_;
};

}  // namespace zuvo
