// A particle system from a property list. It emits from its creation unless stopped, and from where it
// stands when it emits: particles in the air do not follow it.
#pragma once

#include "engine/scene/node.h"

namespace zuvo {

class Particles : public Chainable<Particles> {
public:
    // Red, green, blue and alpha from 0 to 1.
    struct Shade {
        float red = 0;
        float green = 0;
        float blue = 0;
        float alpha = 0;
    };

    explicit Particles(const std::string& file);

    Particles& duration(Seconds emitting);  // negative: without end
    Particles& stop();                      // those in the air live on
    Particles& restart();                   // those in the air are gone
    Particles& startColour(Shade shade, Shade variance);
    Particles& endColour(Shade shade, Shade variance);

    bool emitting() const;
    std::size_t count() const;

    std::string name() const override;
};

}  // namespace zuvo
