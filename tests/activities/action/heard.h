// The praise and regret voices that the action games play, of which any one may be drawn.
#pragma once

#include "support/harness/harness.h"

namespace zuvo {

inline int praisesHeard(Harness& app) {
    int heard = 0;
    for (const char* sound : {"perfect.ogg", "Vary_Good.ogg", "Well_Done.ogg", "amzing.ogg", "Excellent.ogg",
                              "GOOD_JOB.ogg", "owsome.ogg"}) {
        heard += app.timesPlayed(sound);
    }
    return heard;
}

inline int regretsHeard(Harness& app) {
    return app.timesPlayed("No.ogg") + app.timesPlayed("ohono.ogg") + app.timesPlayed("wrong_ans123.ogg");
}

}  // namespace zuvo
