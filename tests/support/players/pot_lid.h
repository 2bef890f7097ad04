// The pot's own steps before its game: the pot, then the pot in the close-up. True when the board stands.
#pragma once

#include "activities/themed_pot_truck/pot_frame.h"
#include "support/harness/player.h"

namespace zuvo {

inline bool intoThePot(Harness& app, const PotFrame& frame) {
    if (!frame.potTapped()) {
        app.tap(frame.pot());
    } else if (!frame.capTapped() && frame.popup().scaleX() == 1) {
        app.tap(frame.popupPot());
    }
    return frame.capTapped() && frame.boardStands();
}

}  // namespace zuvo
