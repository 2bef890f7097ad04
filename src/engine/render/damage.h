// Where a frame differs from the one before, worked out from what each of them drew.
#pragma once

#include <unordered_set>
#include <vector>

#include "engine/render/renderer.h"

namespace zuvo::damage {

// The boxes of the items that one frame drew and the other did not, in its place among the rest. Where no
// box lies, the same items cover each pixel in the same order, so the pixel is the same.
std::vector<Rect> between(const DrawnItems& before, const DrawnItems& now);

// The same items, each known by the frame that drew it and its place among that frame's items.
struct Difference {
    bool before = false;  // of the frame before, else of this one
    std::size_t at = 0;
};
std::vector<Difference> differences(const DrawnItems& before, const DrawnItems& now);

// At most `most` boxes that cover all of these, each on whole pixels of a target of `pixels` for `units`,
// and within it. They may overlap, where keeping them apart costs less than the space between them.
std::vector<Rect> merged(const std::vector<Rect>& boxes, std::size_t most, Size units, Size pixels);

float areaOf(const std::vector<Rect>& boxes);

// The keys of the items that lie wholly under an opaque picture drawn after them, and so need no drawing.
// A pass knows items by their keys alone: a key is hidden only where every item of it is, such as each band
// that a turned picture leaves.
std::unordered_set<std::uint64_t> hiddenUnderOpaque(const DrawnItems& items);

}  // namespace zuvo::damage
