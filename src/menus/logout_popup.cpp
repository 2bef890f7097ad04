#include "menus/logout_popup.h"

#include "app/navigation.h"
#include "app/pulse.h"
#include "app/shared_state/preference_keys.h"
#include "app/shared_state/sound.h"
#include "engine/base/log.h"

namespace zuvo {
namespace {

constexpr Vec2 outOfView{512, 1200};

}  // namespace

LogoutPopup::LogoutPopup() : Button("Transparent_Bg.png") {
    at(outOfView);
    add<Sprite>("Logout_Popup.png").at(frame::centre);
    doneItem_ = &add<Button>("Logout_Done.png", member(&LogoutPopup::LogoutOkAction)).at({352, 280});
    cancelItem_ = &add<Button>("Logout_Cancel.png", member(&LogoutPopup::logoutCancelAction)).at({672, 280});
}

void LogoutPopup::comeDown() {
    stopActions();  // it may still be on its way up, and two moves would add up
    run(moveTo(0.1, frame::centre));
}

void LogoutPopup::LogoutOkAction() {
    log::debug("Logout Ok");
    if (doneItem_->runsAction()) return;
    tap_sound();
    preferences::setText(pref::classname_data, "");
    preferences::save();
    cancelItem_->enabled(false);
    doneItem_->enabled(false).run(pulse(), delay(0.3), navigation::toLogin);
}

void LogoutPopup::logoutCancelAction() {
    log::debug("Logout Cancel");
    if (cancelItem_->runsAction()) return;
    tap_sound();
    doneItem_->stopActions();
    doneItem_->run(delay(2.0));  // it ignores taps for as long
    cancelItem_->run(pulse(0.8), delay(1.0));
    stopActions();
    run(delay(0.5), moveTo(0.5, outOfView));
}

}  // namespace zuvo
