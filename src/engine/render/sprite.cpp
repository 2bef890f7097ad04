/*
 * Shows a texture, or a part of it, as a node. Choosing a picture resets the part to the whole,
 * and the part sets the node's size, which drawing then fills.
 */
#include "engine/render/sprite.h"

#include "engine/render/renderer.h"

namespace zuvo {

Sprite::Sprite() {
    anchor({0.5, 0.5});
}

Sprite::Sprite(const std::string& file) : Sprite() {
    picture(file);
}

Sprite::Sprite(const std::string& file, const Rect& part) : Sprite(file) {
    // A picture without a size keeps size 0 here, instead of taking the part's.
    if (texture_->size() != Size{}) showPart(part);
}

Sprite& Sprite::picture(const std::string& file) {
    file_ = file;
    texture_ = Texture::load(file);
    changed();
    showPart({{}, texture_->size()});
    return *this;
}

void Sprite::showPart(const Rect& part) {
    part_ = part;
    setSize(part.size);
}

Sprite& Sprite::flipX(bool mirrored) {
    flippedX_ = mirrored;
    changed();
    return *this;
}

Sprite& Sprite::flipY(bool mirrored) {
    flippedY_ = mirrored;
    changed();
    return *this;
}

void Sprite::draw(Renderer& renderer, const Transform& toTarget) {
    if (!texture_) return;
    const auto [width, height] = part_.size;
    // A mirrored side starts at its far edge and runs back: x 10 with width 30 becomes x 40 with
    // width -30.
    const Rect source{part_.origin + Vec2{flippedX_ ? width : 0, flippedY_ ? height : 0},
                      {flippedX_ ? -width : width, flippedY_ ? -height : height}};
    renderer.draw(*texture_, {bounds(), source, look()}, toTarget);
}

}  // namespace zuvo
