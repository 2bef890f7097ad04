// Triangles of smooth shapes that stay on the GPU between frames: only those added since are sent again.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/gpu_object.h"
#include "engine/render/shaders.h"

namespace zuvo {

class Gpu;

class Mesh {
public:
    void addTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    void addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);  // in order around it
    void clear();

    std::size_t vertexCount() const { return vertices_.size(); }
    const Rect& bounds() const { return bounds_; }
    std::uint64_t revision() const { return revision_; }  // new whenever it changes

    // Leaves its buffer bound, and up to date.
    void bind(Gpu& gpu);

private:
    std::vector<Vertex> vertices_;
    Rect bounds_;
    GpuObject buffer_;
    std::size_t capacity_ = 0;  // of the buffer, in vertices
    std::size_t uploaded_ = 0;
    std::uint64_t revision_ = 0;
};

}  // namespace zuvo
