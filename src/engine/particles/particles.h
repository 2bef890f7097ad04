// A particle system from a property list. It emits from its creation unless stopped, and from where it
// stands when it emits: particles in the air do not follow it, but they do follow its parent.
#pragma once

#include "engine/particles/recipe.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace zuvo {

class Particles : public Chainable<Particles> {
public:
    // Red, green, blue and alpha from 0 to 1.
    using Shade = ParticleRecipe::Shade;

    // A missing or damaged file gives a system that emits nothing, and one log line.
    explicit Particles(const std::string& file);

    Particles& duration(Seconds emitting);  // negative: without end
    Particles& stop();                      // those in the air live on
    Particles& restart();                   // those in the air are gone
    Particles& startColour(Shade shade, Shade variance);
    Particles& endColour(Shade shade, Shade variance);
    // Draws its particles with the sprite's picture in place of its file's. A sprite that shows nothing
    // leaves the file's.
    Particles& textureFrom(const Sprite& sprite);

    bool emitting() const { return emitting_; }
    std::size_t count() const { return air_.size(); }

    std::string name() const override { return file_; }

protected:
    void update(Seconds elapsed) override;
    void draw(Renderer& renderer, const Transform& toTarget) override;

private:
    template <class Property>
    struct Change {
        Property start;
        Property finish;
    };

    // All is settled at its birth; where it is and how it looks is worked out only when it is drawn.
    struct Particle {
        Seconds born;
        float lifespan;
        Vec2 source;  // where the system stood, in its parent
        Vec2 offset;  // from there, in the system's own space, as is the velocity
        Vec2 velocity;
        Change<float> size;
        Change<float> rotation;
        Change<Shade> colour;
    };

    void emit(Seconds elapsed);
    Particle newParticle() const;

    std::string file_;
    ParticleRecipe recipe_;
    std::vector<Particle> air_;  // oldest first
    bool emitting_ = true;
    Seconds clock_ = 0;  // since the start or the last restart
    double due_ = 0;     // the part of a particle that is left over from the last frame
};

}  // namespace zuvo
