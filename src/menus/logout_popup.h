// Asks whether to log out. It waits above the frame; once it has come down, its shade takes every touch.
#pragma once

#include "engine/ui/button.h"

namespace zuvo {

class LogoutPopup : public Button {
public:
    LogoutPopup();

    void comeDown();

private:
    void logoutOkAction();
    void logoutCancelAction();

    Button* logoutDoneItem_ = nullptr;
    Button* logoutCancelItem_ = nullptr;
    // A button ignores taps while its press plays; the done button also for a while after a cancel.
    bool doneQuiet_ = false;
    bool cancelQuiet_ = false;
};

}  // namespace zuvo
