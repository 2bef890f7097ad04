// What the HUD keeps of the running worksheet, and the star screen records of it.
#pragma once

#include <string>

namespace zuvo {

struct WorksheetRun {
    std::string instructionKey;  // the activity's key in "instructions.plist"
    int errors = 0;              // wrong answers, which cost stars
    int seconds = 0;             // of play, counted by the star screen while it waits
    bool freePlay = false;       // ended by the Done button, recorded without stars
};

}  // namespace zuvo
