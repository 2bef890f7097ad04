// The missing-number game on television sets, watched from behind by a child with a remote control.
#pragma once

#include "activities/numbers/missing_number_screen.h"

namespace zuvo {

class TV_MissingNumber : public MissingNumberScreen<TV_MissingNumber> {
public:
    using MissingNumberScreen::MissingNumberScreen;

    static const MissingNumberStage stage;
    static void addStage(Layer& screen, StarCount& hud, const MissingNumberRun& run,
                         const MissingNumberLevel& level);
};

}  // namespace zuvo
