// The commands of `drive`.
#pragma once

#include <string>

#include "support/harness/harness.h"

namespace zuvo {

// Carries out one line, and gives the one line of JSON that answers it.
std::string answer(Harness& app, const std::string& line);

}  // namespace zuvo
