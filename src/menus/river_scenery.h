// All that there is to look at on the worksheet map: the river, and on each page its islands, castles, trees,
// ducks and ships, under the shadows of passing clouds.
#pragma once

#include "engine/scene/node.h"

namespace zuvo {

constexpr int mapPageWidth = 2635;

// The pieces become children of `map` itself, since its buttons lie between them. Past `shadowsEnd` a cloud
// shadow starts again from the left.
void addRiverScenery(Node& map, int pages, float shadowsEnd);

}  // namespace zuvo
