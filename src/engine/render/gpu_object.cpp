/*
 * Makes GL names and puts off their deletion. The constructor asks GL for a name at once; the
 * destructor only queues the matching delete call in the bin that it holds weakly, and does
 * nothing once that bin is gone.
 */
#include "engine/render/gpu_object.h"

#include <GLES2/gl2.h>

#include <utility>

namespace zuvo {
namespace {

struct Calls {
    decltype(&glGenTextures) create;
    decltype(&glDeleteTextures) destroy;
};

Calls callsFor(GpuObject::Kind kind) {
    switch (kind) {
        case GpuObject::Kind::buffer: return {glGenBuffers, glDeleteBuffers};
        case GpuObject::Kind::framebuffer: return {glGenFramebuffers, glDeleteFramebuffers};
        case GpuObject::Kind::renderbuffer: return {glGenRenderbuffers, glDeleteRenderbuffers};
        default: return {glGenTextures, glDeleteTextures};
    }
}

}  // namespace

GpuObject::GpuObject(Kind kind, const std::shared_ptr<Bin>& bin) : kind_(kind), bin_(bin) {
    callsFor(kind).create(1, &id_);
}

// The old name goes to `other`, whose destructor then queues its deletion.
GpuObject& GpuObject::operator=(GpuObject&& other) noexcept {
    std::swap(id_, other.id_);
    std::swap(kind_, other.kind_);
    std::swap(bin_, other.bin_);
    return *this;
}

GpuObject::~GpuObject() {
    // The call runs after this object is gone, so it keeps copies of the name and kind.
    if (const auto bin = bin_.lock())
        bin->emplace_back([kind = kind_, id = id_] { callsFor(kind).destroy(1, &id); });
}

}  // namespace zuvo
