// The look of the memory cards on the road's board and at the house: a grid of four columns, 117 apart.
#pragma once

#include "activities/common/memory_card_game.h"

namespace zuvo {

constexpr int mostThemedCardPairs = 10;

// `firstX` is the left column's; the top row is at 576.
MemoryCardGame::Look themedCardLook(float firstX);

// Refuses more pairs than the board has room for.
MemoryCardRecord readThemedCards(const ActivityData& entry);

}  // namespace zuvo
