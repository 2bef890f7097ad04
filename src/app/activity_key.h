// What the dispatcher hands an activity to say which of its entries to play. Keys are matched byte for byte.
#pragma once

#include <string>
#include <vector>

namespace zuvo {

using ActivityKey = std::string;

// The keys of one worksheet, played one after the other.
using ActivityKeyList = std::vector<ActivityKey>;

}  // namespace zuvo
