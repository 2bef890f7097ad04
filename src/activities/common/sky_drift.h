// Clouds that drift across a climbing scene from the left, swelling and shrinking on the way, and start
// again from one of the starting places drawn once.
#pragma once

#include <vector>

#include "engine/action/action.h"

namespace zuvo {

// The endless drift of cloud `index`: it waits three seconds per index, crosses in 18 s while it swells
// three times, and comes back to one of the first three `starts`.
Action cloudDrift(int index, const std::vector<Vec2>& starts);

}  // namespace zuvo
