// Draws for the nodes, in batches and with premultiplied alpha.
#pragma once

#include <functional>

#include "engine/render/texture.h"

namespace zuvo {

enum class Blend { normal, additive };

// A part of a texture, stretched over a box.
struct Quad {
    Rect place;   // in the space that the transform starts from
    Rect source;  // in pixels from the texture's top left; a negative width or height mirrors it
    Colour colour;
    Blend blend = Blend::normal;
};

class Renderer {
public:
    void draw(Texture& texture, const Quad& quad, const Transform& toTarget);
    void fill(const Rect& place, Colour colour, const Transform& toTarget = {});

    // Whatever `drawInside` draws is cut to the upright box around `place`.
    void clipped(const Rect& place, const Transform& toTarget, const std::function<void()>& drawInside);

    // Whether any of the box can be seen, given the target's edges and the boxes that clip it.
    bool inView(const Rect& place, const Transform& toTarget) const;

    // Pixels of the target for one design unit: text is rasterised by it, to be sharp on dense displays.
    float density() const;
};

}  // namespace zuvo
