/*
 * Takes a password, has the server judge it, and either refills the play time or leaves the popup
 * up for another try. The text is copied when the field gives up the keyboard, and okAction sends
 * that copy along with the stored user id. The button's enabled state and okPressing_ block a
 * second request, and they are cleared at different moments.
 */
#include "app/account/parent_password.h"

#include "app/account/form.h"
#include "app/navigation.h"
#include "app/server/requests.h"
#include "app/shared_state/preference_keys.h"
#include "app/shared_state/version.h"
#include "engine/audio/audio.h"
#include "engine/ui/message_box.h"

namespace zuvo {

std::unique_ptr<Parent_Password> Parent_Password::create() {
    return std::make_unique<Parent_Password>();
}

// The initialisers add the button before the backdrop and the popup picture, so z 100 is what
// keeps it above them.
Parent_Password::Parent_Password()
    : installedVersion_(recordInstalledVersion()),
      okButton_(add<Button>("P_Ok.png", member(&Parent_Password::okAction)).at({512, 265}).z(100)),
      passwordField_(
          addPasswordField(*this, {625, 410}).onDetach(member(&Parent_Password::passwordFieldEvent))) {
    add<Button>("Transparent_Bg.png").at(frame::centre);  // keeps touches from the map
    add<Sprite>("P_Popup.png").at(frame::centre);
    add<Button>("P_Close.png", member(&Parent_Password::closeAction)).at({850, 635}).z(100);
    input::setEnabled(true);
}

void Parent_Password::passwordFieldEvent() {
    password_ = passwordField_.text();
}

void Parent_Password::okAction() {
    audio::play("Tool_Sound.ogg");
    if (password_.empty()) return showMessage("Please enter the parent password.", "No password");
    if (okPressing_) return;
    okPressing_ = true;
    // The press takes one second (0.2 + 0.6 + 0.2) and then clears the flag, but the button itself
    // stays disabled until a rejection enables it.
    okButton_.enabled(false).run(scaleTo(0.2, 0.9), scaleTo(0.6, 1), delay(0.2),
                                 [this] { okPressing_ = false; });
    sendPassword();
}

void Parent_Password::closeAction() {
    audio::play("Tool_Sound.ogg");
    at({1'000'000, 1'000'000});
    endPressAnimation();
}

void Parent_Password::sendPassword() {
    net::send(server::parentPasswordRequest(preferences::getText(pref::UserId), password_), lifetime(),
              member(&Parent_Password::onHttpRequestCompleted));
}

void Parent_Password::onHttpRequestCompleted(const net::Reply& reply) {
    const server::Verdict verdict = server::readVerdict(reply);
    if (verdict.outcome != server::Verdict::accepted) {
        explainRejection(verdict, "The parent password is wrong.");
        okButton_.enabled(true);
        // After a plain refusal the press may play to its end; the other failures cut it short.
        if (verdict.outcome != server::Verdict::refused) endPressAnimation();
        return;
    }
    server::refillBudget();
    showMessage("Logged in successfully.", "Success");
    // The refill has already happened here, so an installation that is sent on for being too old
    // has its time as well.
    if (installedVersion_ < verdict.serverVersion) return navigation::toOutOfDate();
    at({10'000, 10'000});
}

void Parent_Password::endPressAnimation() {
    // Stopping the actions also drops the callback that would clear okPressing_, and may leave the
    // button half scaled, so both are put right by hand.
    okButton_.stopActions();
    okButton_.scale(1);
    okPressing_ = false;
}

}  // namespace zuvo
