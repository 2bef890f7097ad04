// The missing-number game on a magic stage: the curtains open on a row of boards, and the numbers rise from
// the footlights.
#pragma once

#include "activities/numbers/missing_number_screen.h"

namespace zuvo {

class Magic_MissingNumber : public MissingNumberScreen<Magic_MissingNumber> {
public:
    using MissingNumberScreen::MissingNumberScreen;

    static const MissingNumberStage stage;
    static void addStage(Layer& screen, StarCount& hud, const MissingNumberRun& run,
                         const MissingNumberLevel& level);
};

}  // namespace zuvo
