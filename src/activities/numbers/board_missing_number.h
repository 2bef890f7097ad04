// The missing-number game on boards that hang from chains in a classroom.
#pragma once

#include "activities/numbers/missing_number_screen.h"

namespace zuvo {

class Board_MissingNumber : public MissingNumberScreen<Board_MissingNumber> {
public:
    using MissingNumberScreen::MissingNumberScreen;

    static const MissingNumberStage stage;
    static void addStage(Layer& screen, StarCount& hud, const MissingNumberRun& run,
                         const MissingNumberLevel& level);
};

}  // namespace zuvo
