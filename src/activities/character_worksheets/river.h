// The scenery of the boat worksheet: rippling water, its banks, and the ducks and fish that swim to and fro.
#pragma once

#include "engine/scene/node.h"

namespace zuvo {

void addRiver(Node& scene);
void addWaterAnimals(Node& scene);  // last of the scenery, since they pass over it

}  // namespace zuvo
