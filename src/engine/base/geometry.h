// Points, boxes and transforms in design units: origin at the bottom left, y upwards, angles in degrees,
// clockwise.
#pragma once

#include <array>
#include <type_traits>

namespace zuvo {

using Seconds = double;

template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto x, Number auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    float length() const;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto width, Number auto height)
        : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    constexpr bool operator==(const Size&) const = default;
    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
};

// An upright box. Its edges count as inside.
struct Rect {
    Vec2 origin;  // the lower left corner
    Size size;

    static constexpr Rect around(Vec2 centre, Size size) { return {centre - size.centre(), size}; }
    static Rect between(Vec2 corner, Vec2 oppositeCorner);

    // The box of a node that is scaled to 0: it meets nothing, not even a box that covers it.
    static constexpr Rect nowhere(Vec2 point) { return {point, {}, true}; }
    bool vanished = false;

    constexpr bool operator==(const Rect&) const = default;
    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 centre() const { return origin + size.centre(); }
    // Counter-clockwise from the lower left.
    constexpr std::array<Vec2, 4> corners() const {
        return {origin, Vec2{right(), bottom()}, Vec2{right(), top()}, Vec2{left(), top()}};
    }

    bool contains(Vec2 point) const;  // a box without area contains no point
    bool meets(const Rect& other) const;
    Rect including(Vec2 point) const;
    Rect including(const Rect& other) const;  // the upright box around both
};

// Maps (x, y) to (a x + c y, b x + d y) + offset.
struct Transform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    Vec2 offset;

    // Scales, then turns, then moves.
    static Transform of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    constexpr Vec2 apply(Vec2 p) const {
        return {a * p.x + c * p.y + offset.x, b * p.x + d * p.y + offset.y};
    }
    Rect apply(const Rect& box) const;  // the upright box around the result

    // `inner` first, then this one.
    Transform operator*(const Transform& inner) const;

    constexpr bool collapsed() const { return a * d - b * c == 0; }
    Transform inverse() const;  // of a collapsed transform: everything goes to the origin
};

float radians(float degrees);

// Whether every corner of `place` lands less than `reach` away, on either axis, from where `before` put it.
bool movesLessThan(const Rect& place, const Transform& before, const Transform& after, float reach);

// The design frame, which is stretched over the whole window.
namespace frame {
constexpr float width = 1024;
constexpr float height = 768;
constexpr Size size{width, height};
constexpr Vec2 centre = size.centre();
constexpr Rect box{{}, size};
constexpr Seconds interval = 1.0 / 60;
}  // namespace frame

}  // namespace zuvo
