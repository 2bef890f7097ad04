// What a particle file says. docs/content_formats.md lists its keys.
#pragma once

#include <memory>
#include <string>

#include "engine/base/geometry.h"

namespace zuvo {

class Texture;

struct ParticleRecipe {
    struct Shade {
        float red = 0;
        float green = 0;
        float blue = 0;
        float alpha = 0;
    };

    // Each particle draws its own value, up to `variance` either side of `middle`.
    template <class Property>
    struct Spread {
        Property middle{};
        Property variance{};
    };

    std::shared_ptr<Texture> texture;
    std::size_t maxParticles = 0;
    double perSecond = 0;
    Seconds duration = 0;  // negative: without end
    Spread<float> lifespan;
    Spread<float> angle;  // in degrees, anticlockwise from the x axis
    Spread<float> speed;
    Vec2 gravity;
    Vec2 sourceVariance;
    Spread<float> startSize;
    Spread<float> finishSize;
    Spread<float> startRotation;
    Spread<float> finishRotation;
    Spread<Shade> startColour;
    Spread<Shade> finishColour;
    bool additive = false;
};

// A missing or damaged file gives a recipe for no particles, and one log line.
ParticleRecipe readParticleRecipe(const std::string& file);

}  // namespace zuvo
