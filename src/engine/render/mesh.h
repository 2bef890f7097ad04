// Triangles of smooth shapes that stay on the GPU between frames: only those added since are sent again.
// They are kept in parts of a few hundred, each with its box, so that a frame drawn in pieces draws only the
// parts that reach into each piece.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/gpu_object.h"
#include "engine/render/shaders.h"

namespace zuvo {

class Gpu;

class Mesh {
public:
    struct Part {
        std::size_t first = 0;  // vertex
        std::size_t count = 0;
        Rect bounds;
    };
    static constexpr std::size_t verticesAPart = 384;

    void addTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    void addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);  // in order around it
    void clear();

    std::size_t vertexCount() const { return vertices_.size(); }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const Rect& bounds() const { return bounds_; }
    const std::vector<Part>& parts() const { return parts_; }
    std::uint64_t revision() const { return revision_; }  // new whenever it changes
    // New when it is cleared, and the same while it only grows: a part of the same size holds the same
    // triangles.
    std::uint64_t identity() const { return identity_; }

    // Leaves its buffer bound, and up to date.
    void bind(Gpu& gpu);

private:
    std::vector<Vertex> vertices_;
    Rect bounds_;
    std::vector<Part> parts_;
    GpuObject buffer_;
    std::size_t capacity_ = 0;  // of the buffer, in vertices
    std::size_t uploaded_ = 0;
    std::uint64_t revision_ = 0;
    std::uint64_t identity_ = newIdentity();

    static std::uint64_t newIdentity();
};

}  // namespace zuvo
