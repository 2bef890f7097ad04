// A picture that nodes are painted into, and that keeps its pixels between frames. It starts transparent and
// is anchored at its centre.
#pragma once

#include "engine/render/canvas.h"
#include "engine/scene/node.h"

namespace zuvo {

class RenderTexture : public Chainable<RenderTexture> {
public:
    explicit RenderTexture(Size size);

    // Paints the node with its children as they look now. Its position counts from this picture's lower left
    // corner, whatever its parent; it needs none.
    RenderTexture& paint(Node& node);

    Image image() { return canvas_.read(); }

    // With its alpha. A relative path is taken from the writable directory.
    bool savePng(const std::filesystem::path& path) { return image().savePng(path); }

protected:
    void draw(Renderer& renderer, const Transform& toTarget) override;

private:
    Canvas canvas_;
};

}  // namespace zuvo
