#include "engine/render/clipping_node.h"

#include "engine/render/sprite.h"

namespace zuvo {

ClippingNode& ClippingNode::alphaThreshold(float fraction) {
    rule_.alphaThreshold = fraction;
    changed();
    return *this;
}

ClippingNode& ClippingNode::inverted(bool value) {
    rule_.inverted = value;
    changed();
    return *this;
}

// A shape that is the box of one upright picture cuts as the scissor does: with no pass that draws the
// stencil, and no test of it at each pixel inside, which without a GPU costs as much as a picture the size
// of the box.
void ClippingNode::drawWithChildren(Renderer& renderer, const Transform& toTarget) {
    const auto drawInside = [&] { Node::drawWithChildren(renderer, toTarget); };
    if (const Node* picture = pictureOfABox()) {
        const Transform pictureToTarget = picture->toTarget(renderer, stencil_.toTarget(renderer, toTarget));
        if (pictureToTarget.b == 0 && pictureToTarget.c == 0)
            return renderer.clipped(picture->bounds(), pictureToTarget, drawInside);
    }
    renderer.masked(
        rule_, [&] { stencil_.render(renderer, toTarget); }, drawInside);
}

const Node* ClippingNode::pictureOfABox() const {
    if (rule_.inverted || rule_.alphaThreshold < 1 || !stencil_.visible()) return nullptr;
    const std::vector<Node*> pieces = stencil_.children();
    if (pieces.size() != 1) return nullptr;
    const auto* picture = dynamic_cast<const Sprite*>(pieces.front());
    const bool plain = picture && picture->texture() && picture->visible() && picture->globalZ() == 0 &&
                       picture->children().empty();
    return plain ? picture : nullptr;
}

}  // namespace zuvo
