// Fills boxes with round corners, for the widgets that must do without picture files.
#pragma once

#include "engine/render/renderer.h"

namespace zuvo {

class RoundedBrush {
public:
    RoundedBrush();

    // The radius is at most half the shorter side.
    void fill(Renderer& renderer, const Rect& box, float radius, Colour colour,
              const Transform& toTarget) const;

private:
    std::shared_ptr<Texture> disc_;  // shared by all brushes
};

}  // namespace zuvo
