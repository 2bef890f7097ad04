#include "engine/render/render_texture.h"

#include "engine/render/renderer.h"

namespace zuvo {

RenderTexture::RenderTexture(Size size) : canvas_(size) {
    setSize(canvas_.texture().size());
    anchor({0.5, 0.5});
}

RenderTexture& RenderTexture::paint(Node& node) {
    canvas_.paint([&](Renderer& renderer) { node.render(renderer, {}); });
    changed();
    return *this;
}

void RenderTexture::draw(Renderer& renderer, const Transform& toTarget) {
    Texture& texture = canvas_.texture();
    renderer.draw(texture, {bounds(), {{}, texture.size()}, look()}, toTarget);
}

}  // namespace zuvo
