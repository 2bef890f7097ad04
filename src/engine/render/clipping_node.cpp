#include "engine/render/clipping_node.h"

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

void ClippingNode::drawWithChildren(Renderer& renderer, const Transform& toTarget) {
    renderer.masked(
        rule_, [&] { stencil_.render(renderer, toTarget); },
        [&] { Node::drawWithChildren(renderer, toTarget); });
}

}  // namespace zuvo
