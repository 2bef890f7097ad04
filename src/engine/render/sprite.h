// A picture, anchored at its centre. One that cannot be loaded has size 0; its children still draw.
#pragma once

#include "engine/scene/node.h"

namespace zuvo {

class Texture;

class Sprite : public Chainable<Sprite> {
public:
    Sprite();
    explicit Sprite(const std::string& file);

    // A part of the picture, in pixels from its top left.
    Sprite(const std::string& file, const Rect& part);

    // Shows another picture, whole, and takes its size.
    Sprite& picture(const std::string& file);

    // Mirrors the picture alone, not the children.
    Sprite& flipX(bool mirrored);
    Sprite& flipY(bool mirrored);
    bool flippedX() const { return flippedX_; }

    // What it shows, for another node to draw with: null while it shows nothing.
    const std::shared_ptr<Texture>& texture() const { return texture_; }

    std::string name() const override { return file_; }

protected:
    void draw(Renderer& renderer, const Transform& toTarget) override;

private:
    void showPart(const Rect& part);

    std::string file_;
    std::shared_ptr<Texture> texture_;
    Rect part_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace zuvo
