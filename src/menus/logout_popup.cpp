/*
 * Moves the popup in and out of the frame and answers its two buttons: one empties the stored
 * class data and goes to the login, the other sends the popup back up. Each handler returns early
 * while its own quiet flag is set, and a cancel sets both.
 */
#include "menus/logout_popup.h"

#include "app/navigation.h"
#include "app/pulse.h"
#include "app/shared_state/preference_keys.h"
#include "app/shared_state/sound.h"
#include "engine/base/log.h"

namespace zuvo {
namespace {

constexpr Vec2 outOfView{512, 1200};

void logoutViewAction() {
    log::debug("logout View Action");
}

}  // namespace

LogoutPopup::LogoutPopup() : Button("Transparent_Bg.png", logoutViewAction) {
    at(outOfView);
    add<Sprite>("Logout_Popup.png").at(frame::centre);
    logoutDoneItem_ = &add<Button>("Logout_Done.png", member(&LogoutPopup::logoutOkAction)).at({352, 280});
    logoutCancelItem_ =
        &add<Button>("Logout_Cancel.png", member(&LogoutPopup::logoutCancelAction)).at({672, 280});
}

void LogoutPopup::comeDown() {
    stopActions();  // it may still be on its way up, and two moves would add up
    run(moveTo(0.1, frame::centre));
}

void LogoutPopup::logoutOkAction() {
    log::debug("Logout Ok");
    if (doneQuiet_) return;
    playTapSound();
    preferences::setText(pref::classname_data, "");
    preferences::save();
    // A cancel from here on would stop the Done button's actions, and the way to the login is one
    // of them.
    logoutCancelItem_->enabled(false);
    doneQuiet_ = true;  // until the login screen takes over
    logoutDoneItem_->enabled(false).run(pulse(), delay(0.3), navigation::toLogin);
}

void LogoutPopup::logoutCancelAction() {
    log::debug("Logout Cancel");
    if (cancelQuiet_) return;
    playTapSound();
    // If the timer of an earlier cancel is still on this button it must go, or it would clear
    // `doneQuiet_` before the new two seconds are over.
    logoutDoneItem_->stopActions();
    doneQuiet_ = cancelQuiet_ = true;
    logoutDoneItem_->run(delay(2.0), [this] { doneQuiet_ = false; });
    logoutCancelItem_->run(pulse(0.8), delay(1.0), [this] { cancelQuiet_ = false; });
    stopActions();
    run(delay(0.5), moveTo(0.5, outOfView));
}

}  // namespace zuvo
