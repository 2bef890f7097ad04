// How the player and the tests find the dots of the character that is being traced.
#pragma once

#include "support/harness/harness.h"

namespace zuvo {

// In the order in which they are traced, from the start dot on; a painted one is visible.
std::vector<Node*> tracingDots(const Harness& app);

}  // namespace zuvo
