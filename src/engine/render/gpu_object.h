// Owns one thing on the GPU. It may outlive the context in which it was made, and is then simply empty.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace zuvo {

class GpuObject {
public:
    enum class Kind { texture, buffer, framebuffer, renderbuffer };

    // What a context has yet to delete. That waits for the end of a pass, whose batch may still name the
    // object.
    using Bin = std::vector<std::function<void()>>;

    GpuObject() = default;
    GpuObject(Kind kind, const std::shared_ptr<Bin>& bin);
    GpuObject(GpuObject&& other) noexcept { *this = std::move(other); }
    GpuObject& operator=(GpuObject&& other) noexcept;
    ~GpuObject();

    explicit operator bool() const { return !bin_.expired(); }
    unsigned id() const { return id_; }

private:
    unsigned id_ = 0;
    Kind kind_ = Kind::texture;
    std::weak_ptr<Bin> bin_;
};

}  // namespace zuvo
