// Draws the renderer's batches into pixels in memory: upright quads of pictures and fills composited with
// pixman's SIMD paths and bilinear filters, turned pictures filtered here, and the smooth shapes of meshes
// pixel by pixel. It keeps the scissor and the stencil's rules as the GL does, so that both ways give the
// same pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/render/shaders.h"

namespace zuvo {

class CpuPicture;
class Mesh;

class CpuRaster {
public:
    enum class Sampling { nearest, linear, mipmapped };

    // What the quads of one batch share.
    struct Batch {
        Shading shading = Shading::solid;
        CpuPicture* picture = nullptr;
        Sampling sampling = Sampling::linear;
        bool blended = true;
    };

    // The stencil's rules in force, as bits of each pixel's byte.
    struct Masks {
        unsigned tested = 0;
        unsigned wanted = 0;   // the values that the tested bits must have
        unsigned written = 0;  // while a stencil is drawn: its bit, and nothing else is drawn
        std::optional<float> threshold;
    };

    // `toPixels` takes the vertices' positions to the target's pixels, from its top left.
    CpuRaster(CpuPicture& target, const Transform& toPixels);
    CpuRaster(const CpuRaster&) = delete;
    CpuRaster& operator=(const CpuRaster&) = delete;
    ~CpuRaster();

    // In pixels from the top left.
    void setClip(int left, int top, int right, int bottom);
    void setMasks(const Masks& masks) { masks_ = masks; }
    void clearStencil(unsigned bits);

    void clear(Colour premultiplied);
    // Vertices six to a quad, as the renderer batches them: two triangles, lower left, lower right, upper
    // right, and lower left, upper right, upper left.
    void drawQuads(const Batch& batch, std::span<const Vertex> vertices);
    // Where `threshold` is given, pixels whose alpha is not above it are left out.
    void drawShapes(std::span<const Vertex> triangles, Colour tint, float sharpness,
                    std::optional<float> threshold);

private:
    struct Box {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        bool empty() const { return right <= left || bottom <= top; }
        int width() const { return right - left; }
        int height() const { return bottom - top; }
    };
    struct Corners {
        Vec2 position[4];  // in pixels, around the quad
        Vec2 texel[4];     // in pixels of the picture's level 0
        int count = 4;
    };

    // The affine map from the target's pixels to a picture's texels: x from x, x from y, x's offset, and
    // the same for y.
    struct Texels {
        float xx, xy, xOffset, yx, yy, yOffset;
    };

    void drawPolygon(const Batch& batch, const Corners& corners, Colour colour, bool wholeBox);
    void drawTurned(CpuPicture& picture, const Texels& texels, const Box& box, const Corners& corners,
                    std::uint8_t opacity);
    Box clipped(Box box) const;
    bool passes(std::uint8_t stencil) const;  // whether a pixel with this stencil is drawn
    std::uint8_t wantedStencil() const;       // what the tested bits of such a pixel hold
    std::uint8_t* coverageMask(const Box& box, const Corners& corners, bool wholeBox, std::uint8_t opacity);
    void markStencil(const Box& box, const std::uint8_t* alpha, int stride);
    struct ShapeTriangle;
    // The prepared shapes' pixels in the rows from `top` to `bottom`; the stencil is the target's, if in use.
    void drawShapeRows(float sharpness, float threshold, std::uint8_t* stencil, int top, int bottom) const;

    CpuPicture& target_;
    Transform toPixels_;
    Box clip_;
    Masks masks_;
    std::vector<std::uint8_t> mask_;     // scratch: what each pixel of a box lets through
    std::vector<std::uint32_t> colour_;  // scratch: a tinted picture before it is composited
    std::vector<ShapeTriangle> shapes_;  // scratch: the triangles of the shapes being drawn
};

}  // namespace zuvo
