// Who rides the boat of the counting river, how many and how big, for each of its twenty levels; and where
// each passenger stands on the deck for each count.
#pragma once

#include <vector>

#include "engine/base/geometry.h"

namespace zuvo {

struct BoatLevel {
    int count;
    const char* picture;
    float scale;
};

// For 1 to 20; nothing for any other level.
const BoatLevel* boatLevel(int index);

// The places on the deck, in the boat's frame, for a count of 1 to 20.
const std::vector<Vec2>& passengerPlaces(int count);

}  // namespace zuvo
