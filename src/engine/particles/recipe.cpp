/*
 * Turns a property list into a `ParticleRecipe`, or gives an empty recipe when the list cannot be
 * read or fails a check. `sound` has to pass before `recipeOf` runs, since that divides by the
 * lifespan and casts the count to unsigned without tests of its own.
 */
#include "engine/particles/recipe.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/render/texture.h"
#include "engine/storage/property_list.h"

namespace zuvo {
namespace {

constexpr int mostParticles = 10'000;
constexpr double largestNumber = 1e6;

bool sound(const Value& list) {
    const auto inRange = [](const Member& member) {
        // NaN fails as well, since it compares false with everything.
        return std::abs(member.value.asDouble()) <= largestNumber;
    };
    const int count = list["maxParticles"].asInt();
    return std::ranges::all_of(list.members(), inRange) && count > 0 && count <= mostParticles &&
           list["particleLifespan"].asFloat() > 0 && !list["textureFileName"].asText().empty();
}

ParticleRecipe recipeOf(const Value& list) {
    using Shade = ParticleRecipe::Shade;
    const auto number = [&](const std::string& key) { return list[key].asFloat(); };
    const auto pair = [&](const std::string& key) { return Vec2{number(key + "x"), number(key + "y")}; };
    // The helpers build the file's keys, whose spelling must stay: "angle" also reads
    // "angleVariance", and "startColorVariance" reads "startColorVarianceRed" and its fellows.
    const auto spread = [&](const std::string& key) {
        return ParticleRecipe::Spread<float>{number(key), number(key + "Variance")};
    };
    const auto shade = [&](const std::string& key) {
        return Shade{number(key + "Red"), number(key + "Green"), number(key + "Blue"), number(key + "Alpha")};
    };
    // The rate just fills the air at the middle lifespan: 200 particles that live 4 seconds make
    // 50 per second. An absent duration becomes -1, which is without end.
    return {
        .texture = Texture::load(list["textureFileName"].asText()),
        .maxParticles = static_cast<std::size_t>(list["maxParticles"].asInt()),
        .perSecond = list["maxParticles"].asDouble() / list["particleLifespan"].asDouble(),
        .duration = list["duration"].asDouble(-1),
        .lifespan = spread("particleLifespan"),
        .angle = spread("angle"),
        .speed = spread("speed"),
        .gravity = pair("gravity"),
        .sourceVariance = pair("sourcePositionVariance"),
        .startSize = spread("startParticleSize"),
        .finishSize = spread("finishParticleSize"),
        .startRotation = spread("rotationStart"),
        .finishRotation = spread("rotationEnd"),
        .startColour = {shade("startColor"), shade("startColorVariance")},
        .finishColour = {shade("finishColor"), shade("finishColorVariance")},
        .additive = list["additive"].asBool(),
    };
}

}  // namespace

ParticleRecipe readParticleRecipe(const std::string& file) {
    const auto list = readPropertyList(file);
    // The empty recipe has no texture. It has room for no particles either, so `Particles::draw`
    // returns before it would use one.
    if (!list) return {};
    if (sound(*list)) return recipeOf(*list);
    log::error("The particle file \"{}\" is damaged: a value is absent or out of range", file);
    return {};
}

}  // namespace zuvo
