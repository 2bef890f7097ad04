// Shows its children only where its stencil is, or only where it is not:
// `add<ClippingNode>().inverted(true).alphaThreshold(0.05).stencil().add<Sprite>("A_white.png")` cuts a hole.
#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace zuvo {

class ClippingNode : public Chainable<ClippingNode> {
public:
    // What is added to this makes the shape, in the same space as the children. It is never seen, and is no
    // part of the scene: it takes no touches and runs no actions.
    Node& stencil() { return stencil_; }

    // The shape is where the stencil's alpha is above this. At 1, as it starts, a picture counts with its
    // whole box.
    ClippingNode& alphaThreshold(float fraction);
    ClippingNode& inverted(bool value);

protected:
    void drawWithChildren(Renderer& renderer, const Transform& toTarget) override;

private:
    // The stencil's one picture, where the shape is that picture's box.
    const Node* pictureOfABox() const;

    Node stencil_;
    MaskRule rule_;
};

}  // namespace zuvo
