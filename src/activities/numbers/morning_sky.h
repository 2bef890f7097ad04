// The sky of the staircase and the weight balance: two clouds drift to the right, again and again, and three
// birds fly across to the left.
#pragma once

#include <string>

#include "engine/scene/layer.h"

namespace zuvo {

void addMorningSky(Layer& screen, const std::string& cloud);

}  // namespace zuvo
