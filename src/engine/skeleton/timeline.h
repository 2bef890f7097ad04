// The keys of one animated property, and its value at any time.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/base/geometry.h"

namespace zuvo {

// The way from one key to the next.
struct KeyCurve {
    enum class Shape { linear, stepped, smooth, bezier };

    Shape shape = Shape::linear;
    Vec2 firstControl;
    Vec2 secondControl;

    float operator()(float progress) const;
};

template <std::size_t Count>
struct Timeline {
    using Values = std::array<float, Count>;

    struct Key {
        Seconds time = 0;
        Values values{};
        KeyCurve curve;
    };

    std::vector<Key> keys;  // in time order

    explicit operator bool() const { return !keys.empty(); }

    // Before the first key and after the last the nearest one holds.
    Values at(Seconds time) const {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return next->values;
        const Key& last = *std::prev(next);
        if (next == keys.end()) return last.values;

        const float share = last.curve(static_cast<float>((time - last.time) / (next->time - last.time)));
        Values values;
        for (std::size_t i = 0; i < Count; ++i) values[i] = std::lerp(last.values[i], next->values[i], share);
        return values;
    }
};

}  // namespace zuvo
