// The look of the memory cards on the road's board and at the house: a grid of four columns, 117 apart.
#pragma once

#include "activities/common/memory_card_game.h"

namespace zuvo {

// `firstX` is the left column's; the top row is at 576.
MemoryCardGame::Look themedCardLook(float firstX);

}  // namespace zuvo
