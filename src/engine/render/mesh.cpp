/*
 * Gathers triangles in memory and mirrors them into a GL vertex buffer. Adding one appends its
 * vertices, widens the boxes and renews the revision; bind then sends only what lies beyond
 * `uploaded_`.
 */
#include "engine/render/mesh.h"

#include <GLES2/gl2.h>

#include "engine/render/gpu.h"

namespace zuvo {
namespace {

// Counted across all meshes, so one number is not handed out twice.
std::uint64_t nextRevision = 1;
std::uint64_t nextIdentity = 1;

GLsizeiptr bytesOf(std::size_t vertices) {
    return static_cast<GLsizeiptr>(vertices * sizeof(Vertex));
}

}  // namespace

void Mesh::addTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    const auto around = [&](const Rect& box) {
        return box.including(a.position).including(b.position).including(c.position);
    };
    // Starts at a vertex, because a default box would stretch the bounds to the origin.
    if (vertices_.empty()) bounds_ = {a.position, {}};
    bounds_ = around(bounds_);
    // 384 is a multiple of 3, so a part fills up exactly, at 128 triangles.
    if (parts_.empty() || parts_.back().count == verticesAPart)
        parts_.push_back({.first = vertices_.size(), .bounds = {a.position, {}}});
    Part& part = parts_.back();
    part.bounds = around(part.bounds);
    part.count += 3;
    vertices_.insert(vertices_.end(), {a, b, c});
    revision_ = nextRevision++;
}

void Mesh::addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    addTriangle(a, b, c);
    addTriangle(a, c, d);
}

void Mesh::clear() {
    vertices_.clear();
    parts_.clear();
    uploaded_ = 0;
    revision_ = nextRevision++;
    identity_ = newIdentity();
}

std::uint64_t Mesh::newIdentity() {
    return nextIdentity++;
}

void Mesh::bind(Gpu& gpu) {
    // Also true when the context that held the buffer is gone.
    if (!buffer_) {
        buffer_ = gpu.create(GpuObject::Kind::buffer);
        capacity_ = 0;
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
    if (capacity_ < vertices_.size()) {
        // Follows the vector's spare room, so the buffer is remade no more often than the vector
        // grows. glBufferData drops the old contents, so everything is sent again.
        capacity_ = vertices_.capacity();
        uploaded_ = 0;
        glBufferData(GL_ARRAY_BUFFER, bytesOf(capacity_), nullptr, GL_DYNAMIC_DRAW);
    }
    if (uploaded_ < vertices_.size()) {
        glBufferSubData(GL_ARRAY_BUFFER, bytesOf(uploaded_), bytesOf(vertices_.size() - uploaded_),
                        &vertices_[uploaded_]);
        uploaded_ = vertices_.size();
    }
}

}  // namespace zuvo
