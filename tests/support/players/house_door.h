// The house's own steps, before and after its game: the door first, and once the game is won the handle.
// True when the board stands and the game waits for an answer.
#pragma once

#include "activities/themed_road_house/house_frame.h"
#include "support/harness/player.h"

namespace zuvo {

inline bool throughTheDoor(Harness& app, const HouseFrame& frame, bool won) {
    if (!frame.doorTapped()) {
        app.tap(frame.door());
    } else if (won && frame.closeUp().scale() == 1 && !frame.handleTurned()) {
        app.tap(frame.handle()->box().centre());
    }
    return frame.doorTapped() && !won && frame.board().scale() == 1;
}

}  // namespace zuvo
