/*
 * Computes boxes by growing them point by point, and transforms as a 2 by 2 matrix with an offset.
 * A transformed box is rebuilt from its four mapped corners.
 */
#include "engine/base/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zuvo {

float Vec2::length() const {
    return std::hypot(x, y);
}

Rect Rect::between(Vec2 corner, Vec2 oppositeCorner) {
    return Rect{corner, {}}.including(oppositeCorner);
}

bool Rect::contains(Vec2 point) const {
    // The point is tested as a box without size, so edges count. Without the size checks, an empty
    // box would contain its own corner.
    return size.width > 0 && size.height > 0 && meets({point, {}});
}

bool Rect::meets(const Rect& other) const {
    return !vanished && !other.vanished && left() <= other.right() && other.left() <= right() &&
           bottom() <= other.top() && other.bottom() <= top();
}

Rect Rect::including(Vec2 point) const {
    const Vec2 low{std::min(left(), point.x), std::min(bottom(), point.y)};
    // The result is never marked as vanished, so a caller that cares must set the mark again, as
    // `Transform::apply` does.
    return {low, {std::max(right(), point.x) - low.x, std::max(top(), point.y) - low.y}};
}

Rect Rect::including(const Rect& other) const {
    return including(other.origin).including({other.right(), other.top()});
}

Transform Transform::of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {scale.x, 0, 0, scale.y, position};
    const float sine = std::sin(radians(degrees));
    const float cosine = std::cos(radians(degrees));
    // At 90 degrees and scale 1, the point (0, 1) goes to (1, 0): up turns to the right, which is
    // clockwise.
    return {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, position};
}

Rect Transform::apply(const Rect& box) const {
    const auto [lowerLeft, lowerRight, upperRight, upperLeft] = box.corners();
    // Two opposite corners are not enough: a unit square turned by 45 degrees has them at the same
    // height, and the other two give the box its height.
    const Rect around = Rect::between(apply(lowerLeft), apply(upperRight))
                            .including(apply(upperLeft))
                            .including(apply(lowerRight));
    return {around.origin, around.size, box.vanished || collapsed()};
}

Transform Transform::operator*(const Transform& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, apply(inner.offset)};
}

Transform Transform::inverse() const {
    if (collapsed()) return {0, 0, 0, 0, {}};
    const float determinant = a * d - b * c;
    Transform result{d / determinant, -b / determinant, -c / determinant, a / determinant, {}};
    // The offset is still zero while `apply` runs, so this must come last. For scale 2 and offset
    // (10, 0) it becomes (-5, 0), which takes 10 back to 0.
    result.offset = -result.apply(offset);
    return result;
}

bool movesLessThan(const Rect& place, const Transform& before, const Transform& after, float reach) {
    // The shift between two such maps is greatest at a corner, so the corners answer for the whole
    // box.
    return std::ranges::all_of(place.corners(), [&](Vec2 corner) {
        const Vec2 moved = after.apply(corner) - before.apply(corner);
        return std::abs(moved.x) < reach && std::abs(moved.y) < reach;
    });
}

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

}  // namespace zuvo
