// Dots, lines and filled shapes with smooth edges, which stay until they are cleared. What it already holds
// costs no work in a frame, so a trail may grow by thousands of dots. It has no size.
#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/node.h"

namespace zuvo {

class DrawNode : public Chainable<DrawNode> {
public:
    DrawNode& dot(Vec2 centre, float radius, Colour colour);
    DrawNode& segment(Vec2 from, Vec2 to, float radius,
                      Colour colour);  // twice `radius` wide, with round ends
    DrawNode& fillRoundedRect(const Rect& box, float radius, Colour colour);
    DrawNode& fillPolygon(std::vector<Vec2> corners,
                          Colour colour);  // convex; the corners go either way round

    DrawNode& clear();
    bool empty() const { return mesh_.vertexCount() == 0; }

protected:
    void draw(Renderer& renderer, const Transform& toTarget) override;

private:
    void addRounded(const Transform& placement, Size core, float radius, Colour colour);

    Mesh mesh_;
};

}  // namespace zuvo
