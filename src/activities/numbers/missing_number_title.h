// The title of the television and board screens, which drops in at the first level with the spoken
// instruction.
#pragma once

#include "activities/numbers/missing_number_game.h"

namespace zuvo {

void dropTitle(Layer& screen, const MissingNumberRun& run, float stopY);

}  // namespace zuvo
