// The boy under the clouds: he waits and fidgets, walks to the cloud that is about to rain, and hangs his
// head at a wrong one.
#pragma once

#include "engine/skeleton/skeleton.h"

namespace zuvo {

class WalkingBoy : public Chainable<WalkingBoy, Skeleton> {
public:
    WalkingBoy();

    void walkTo(float x, Action onArrival);
    Seconds walkTime(float x) const;  // from where he stands

    // For this long.
    Seconds lookSad();

private:
    void fidgetNowAndThen();
    void fidget();
    void standIdle();
};

}  // namespace zuvo
