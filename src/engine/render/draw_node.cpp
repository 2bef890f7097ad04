/*
 * Turns dots, segments, rounded boxes and convex polygons into triangles of one mesh, where each
 * vertex carries its offset from the shape's core, the premultiplied colour and a radius. The edge
 * lies where that offset is as long as the radius, and the triangles reach `fringe` further so
 * that it can fade. Rounded shapes share `addRounded`, while a polygon builds a rim and a fan of
 * its own.
 */
#include "engine/render/draw_node.h"

#include <algorithm>
#include <array>

#include "engine/render/premultiply.h"
#include "engine/render/renderer.h"

namespace zuvo {
namespace {

// An edge fades from this far inside it to this far outside.
constexpr float fringe = 0.5;

// A place along one side of a shape, and how far it is beyond the shape's core.
struct Stop {
    float position;
    float beyond;
};

struct Stops {
    std::array<Stop, 4> at;
    std::size_t count;
};

// A core of 10 with a reach of 3.5 gives the positions -3.5, 0, 10 and 13.5, beyond by -3.5, 0, 0
// and 3.5. A core of no length has no middle strip, so two stops are enough: the offset runs
// evenly through 0 at the point.
Stops stopsAlong(float core, float reach) {
    if (core <= 0) return {{{{-reach, -reach}, {reach, reach}}}, 2};
    return {{{{-reach, -reach}, {0, 0}, {core, 0}, {core + reach, reach}}}, 4};
}

// Positive for corners that go anticlockwise: (0, 0), (1, 0), (1, 1) give 1. There must be at
// least one corner.
float twiceTheArea(const std::vector<Vec2>& corners) {
    float sum = 0;
    for (Vec2 previous = corners.back(); const Vec2 corner : corners) {
        sum += previous.x * corner.y - corner.x * previous.y;
        previous = corner;
    }
    return sum;
}

// For corners that go anticlockwise.
Vec2 outwardNormal(Vec2 from, Vec2 to) {
    const Vec2 side = to - from;
    // Equal neighbours would divide by zero here, so `fillPolygon` removes them first.
    return Vec2{side.y, -side.x} / side.length();
}

// The step from a corner that moves both its sides outwards by one unit; shorter at a very sharp corner.
Vec2 mitre(Vec2 previous, Vec2 corner, Vec2 next) {
    const Vec2 one = outwardNormal(previous, corner);
    const Vec2 other = outwardNormal(corner, next);
    // The normals (0, -1) and (1, 0) of a square corner give the step (1, -1). The floor of 0.1
    // keeps the step under about 4.5 units where the sides nearly turn back on each other.
    return (one + other) / std::max(1 + one.x * other.x + one.y * other.y, 0.1F);
}

}  // namespace

// Dots, segments and rounded boxes are all the points within `radius` of a core: a point, a line or a box.
void DrawNode::addRounded(const Transform& placement, Size core, float radius, Colour colour) {
    changed();
    if (radius <= 0) return;
    const Stops across = stopsAlong(core.width, radius + fringe);
    const Stops up = stopsAlong(core.height, radius + fringe);
    const Colour ink = premultiplied(colour);
    const auto vertex = [&](std::size_t column, std::size_t row) {
        const Stop x = across.at[column];
        const Stop y = up.at[row];
        return Vertex{placement.apply(Vec2{x.position, y.position}), {x.beyond, y.beyond}, ink, radius};
    };
    for (std::size_t row = 1; row < up.count; ++row) {
        for (std::size_t column = 1; column < across.count; ++column) {
            mesh_.addQuad(vertex(column - 1, row - 1), vertex(column, row - 1), vertex(column, row),
                          vertex(column - 1, row));
        }
    }
}

DrawNode& DrawNode::dot(Vec2 centre, float radius, Colour colour) {
    addRounded({.offset = centre}, {}, radius, colour);
    return *this;
}

DrawNode& DrawNode::segment(Vec2 from, Vec2 to, float radius, Colour colour) {
    const float length = (to - from).length();
    if (length == 0) return dot(from, radius, colour);
    const Vec2 along = (to - from) / length;
    addRounded({along.x, along.y, -along.y, along.x, from}, {length, 0}, radius, colour);
    return *this;
}

DrawNode& DrawNode::fillRoundedRect(const Rect& box, float radius, Colour colour) {
    const auto [width, height] = box.size;
    // At least `fringe`, so that square corners fade too, but no more than half a side, or the
    // core would be negative: a 20 by 6 box with radius 10 gets 3 and a core of 14 by 0.
    radius = std::min({std::max(radius, fringe), width / 2, height / 2});
    addRounded({.offset = box.origin + Vec2{radius, radius}}, {width - 2 * radius, height - 2 * radius},
               radius, colour);
    return *this;
}

DrawNode& DrawNode::fillPolygon(std::vector<Vec2> corners, Colour colour) {
    changed();
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    if (corners.size() > 1 && corners.front() == corners.back()) corners.pop_back();
    const std::size_t count = corners.size();
    if (count < 3) return *this;
    if (twiceTheArea(corners) < 0) std::ranges::reverse(corners);

    const Colour ink = premultiplied(colour);
    const auto vertex = [&](std::size_t index, float outwards) {
        const Vec2 corner = corners[index % count];
        const Vec2 step = mitre(corners[(index + count - 1) % count], corner, corners[(index + 1) % count]);
        // The offset goes from 0 inside to 1 outside, so on the polygon's own side it equals the
        // radius of 0.5.
        return Vertex{corner + step * outwards, {fringe + outwards, 0}, ink, fringe};
    };
    for (std::size_t index = 0; index < count; ++index) {
        const Vertex inner = vertex(index, -fringe);
        const Vertex nextInner = vertex(index + 1, -fringe);
        mesh_.addQuad(inner, vertex(index, fringe), vertex(index + 1, fringe), nextInner);
        // A fan from corner 0 fills the middle; the first and last sides touch that corner and add
        // no triangle.
        if (index > 0 && index + 1 < count) mesh_.addTriangle(vertex(0, -fringe), inner, nextInner);
    }
    return *this;
}

DrawNode& DrawNode::clear() {
    mesh_.clear();
    changed();
    return *this;
}

void DrawNode::draw(Renderer& renderer, const Transform& toTarget) {
    renderer.draw(mesh_, look(), toTarget);
}

}  // namespace zuvo
