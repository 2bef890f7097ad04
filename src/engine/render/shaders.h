// The few programs that draw everything, and the vertex that they read. Each does no more for a pixel than it
// must, and is compiled when first used: without a GPU, both show.
#pragma once

#include <map>
#include <optional>
#include <utility>

#include "engine/base/colour.h"
#include "engine/base/geometry.h"

namespace zuvo {

struct Vertex {
    Vec2 position;
    Vec2 lookup;       // a picture: the point of the texture; a shape: the way from its core to this vertex
    Colour colour;     // premultiplied
    float radius = 0;  // how far a shape reaches beyond its core
};

enum class Shading { solid, picture, tintedPicture, shape };

class Shaders {
public:
    struct Settings {
        Transform toClipSpace;
        std::optional<float> threshold;  // pixels whose alpha is not above it are left out
        Colour tint;                     // for shapes; premultiplied
        float sharpness = 1;             // for shapes: pixels to a unit
    };

    // The vertices lie in memory or, for null, in the bound buffer.
    void use(Shading shading, const Settings& settings, const Vertex* vertices);

private:
    struct Program {
        unsigned id;
        int transform;
        int threshold;
        int tint;
        int sharpness;
    };

    const Program& program(Shading shading, bool discards);

    std::map<std::pair<Shading, bool>, Program> programs_;
};

}  // namespace zuvo
