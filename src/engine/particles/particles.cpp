/*
 * Emits particles at a steady rate and draws each from its age alone. `update` advances one clock,
 * drops the particles that have outlived their lifespan, then emits new ones. A particle never
 * changes after its birth, so `draw` derives its place, size, turn and colour from the clock. Once
 * emission has ended and the air is empty, `update` turns itself off, and `restart` turns it on
 * again.
 */
#include "engine/particles/particles.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/render/renderer.h"

namespace zuvo {
namespace {

using Shade = Particles::Shade;

// A generator of their own, so that particles never shift a game's draws.
float vary(float middle, float variance) {
    // Shared by all systems, and seeded alike in every run. A variance of 0 draws no number; a
    // middle of 10 with a variance of 2 gives 8 to 12.
    static std::minstd_rand generator;
    return variance == 0 ? middle
                         : middle + variance * std::uniform_real_distribution{-1.0f, 1.0f}(generator);
}

float pick(ParticleRecipe::Spread<float> spread) {
    return vary(spread.middle, spread.variance);
}

Shade pick(const ParticleRecipe::Spread<Shade>& spread) {
    const auto channel = [&](float Shade::*which) {
        return std::clamp(vary(spread.middle.*which, spread.variance.*which), 0.0f, 1.0f);
    };
    return {channel(&Shade::red), channel(&Shade::green), channel(&Shade::blue), channel(&Shade::alpha)};
}

Colour between(const Shade& start, const Shade& finish, float progress) {
    const auto channel = [&](float Shade::*which) {
        return std::lerp(start.*which, finish.*which, progress);
    };
    return Colour::ofFractions(channel(&Shade::red), channel(&Shade::green), channel(&Shade::blue),
                               channel(&Shade::alpha));
}

}  // namespace

Particles::Particles(const std::string& file) : file_(file), recipe_(readParticleRecipe(file)) {
    wantUpdates();
}

// Counted from the clock's zero, not from this call. It does not revive a system that has stopped
// emitting: that takes `restart`.
Particles& Particles::duration(Seconds emitting) {
    changed();
    recipe_.duration = emitting;
    return *this;
}

Particles& Particles::stop() {
    changed();
    emitting_ = false;
    return *this;
}

Particles& Particles::restart() {
    changed();
    wantUpdates();
    air_.clear();
    emitting_ = true;
    clock_ = 0;
    due_ = 0;
    return *this;
}

Particles& Particles::startColour(Shade shade, Shade variance) {
    changed();
    recipe_.startColour = {shade, variance};
    return *this;
}

Particles& Particles::endColour(Shade shade, Shade variance) {
    changed();
    recipe_.finishColour = {shade, variance};
    return *this;
}

void Particles::update(Seconds elapsed) {
    if (air_.empty() && !emitting_) return wantUpdates(false);  // until it restarts
    changed();
    clock_ += elapsed;
    // The dead go before `emit` counts the room, so their places are free in the same frame.
    std::erase_if(air_,
                  [this](const Particle& particle) { return clock_ - particle.born >= particle.lifespan; });
    if (emitting_) emit(elapsed);
}

void Particles::emit(Seconds elapsed) {
    if (recipe_.duration >= 0 && clock_ + timeTolerance >= recipe_.duration) {
        emitting_ = false;
        // Only the part of the frame before the end emits: with a duration of 1, a clock at 1.02
        // and a frame of 0.05, 0.03 is left. The maximum covers a duration cut to a time already
        // past.
        elapsed = std::max(0.0, elapsed - (clock_ - recipe_.duration));
    }
    const auto room = static_cast<double>(recipe_.maxParticles - air_.size());
    // At 50 per second, a frame of 0.03 makes 1.5 due: one is born and 0.5 carries over. Whatever
    // exceeds the room is forgotten, so a full system does not burst once places come free.
    for (due_ = std::min(room, due_ + recipe_.perSecond * elapsed); due_ + timeTolerance >= 1; --due_) {
        const Particle particle = newParticle();
        // Variance can bring a lifespan to 0 or below. Such a particle uses up its turn but is not
        // kept, because `draw` divides by the lifespan.
        if (particle.lifespan > 0) air_.push_back(particle);
    }
}

Particles::Particle Particles::newParticle() const {
    const float heading = radians(pick(recipe_.angle));
    return {
        .born = clock_,
        .lifespan = pick(recipe_.lifespan),
        .source = position(),
        .offset = {vary(0, recipe_.sourceVariance.x), vary(0, recipe_.sourceVariance.y)},
        .velocity = Vec2{std::cos(heading), std::sin(heading)} * pick(recipe_.speed),
        .size = {std::max(0.0f, pick(recipe_.startSize)), std::max(0.0f, pick(recipe_.finishSize))},
        .rotation = {pick(recipe_.startRotation), pick(recipe_.finishRotation)},
        .colour = {pick(recipe_.startColour), pick(recipe_.finishColour)},
    };
}

Particles& Particles::textureFrom(const Sprite& sprite) {
    if (sprite.texture()) recipe_.texture = sprite.texture();
    return *this;
}

void Particles::draw(Renderer& renderer, const Transform& toTarget) {
    if (air_.empty()) return;
    // Undoes the system's own movement, which `toTarget` applies again. A particle born at x 100
    // is at -30 once the system has moved to 130, and so still appears at 100.
    const Transform fromParent = toParent().inverse();
    const Colour shade = look();
    Quad quad{.source = {{}, recipe_.texture->size()},
              .blend = recipe_.additive ? Blend::additive : Blend::normal};
    for (const Particle& particle : air_) {
        const Seconds age = clock_ - particle.born;
        const auto progress = static_cast<float>(age / particle.lifespan);
        // Worked out afresh from the age, so the frame rate does not bend the path. A speed of 100
        // up against a gravity of 50 down gives 200 - 100 = 100 after 2 seconds.
        const Vec2 centre = fromParent.apply(particle.source) + particle.offset + particle.velocity * age +
                            recipe_.gravity * (age * age / 2);
        const float side = std::lerp(particle.size.start, particle.size.finish, progress);
        const float turn = std::lerp(particle.rotation.start, particle.rotation.finish, progress);
        quad.place = Rect::around({}, {side, side});
        quad.colour = between(particle.colour.start, particle.colour.finish, progress) * shade;
        renderer.draw(*recipe_.texture, quad, toTarget * Transform::of(centre, turn));
    }
}

}  // namespace zuvo
