/*
 * Signs the user in and then brings the device's data up to date, one request at a time, each
 * reply starting the next. After the login come the syllabus, the exchange of progress, the school
 * logo and the student photo, and then the version check decides which screen follows. Input
 * closes when the login starts and reopens only if the login fails; from acceptance on, the
 * overlay covers the form. Progress, logo and photo may fail without stopping the chain, but a
 * syllabus request without a reply leads back to the login.
 */
#include "app/account/login_page.h"

#include "app/account/form.h"
#include "app/account/loading_label.h"
#include "app/navigation.h"
#include "app/pulse.h"
#include "app/server/downloads.h"
#include "app/server/progress_upload.h"
#include "app/server/requests.h"
#include "app/shared_state/preference_keys.h"
#include "app/shared_state/progress_file.h"
#include "app/shared_state/version.h"
#include "app/sky.h"
#include "engine/audio/audio.h"
#include "engine/ui/message_box.h"

namespace zuvo {
namespace {

// The server's time to take in an upload, before its copy is fetched.
constexpr Seconds uploadSettling = 30;

}  // namespace

ScenePtr Login_Page::createScene() {
    return makeScene<Login_Page>();
}

Login_Page::Login_Page()
    : userName_(preferences::getText(pref::UserIDname)), installedVersion_(recordInstalledVersion()) {
    add<Sky>();
    addForm();
    addOverlay();
    // A login that fails at the syllabus leaves with input still closed, so the page has to open
    // it for itself.
    input::setEnabled(true);
}

void Login_Page::addForm() {
    add<Sprite>("Transparent_Bg.png").at(frame::centre);
    add<Sprite>("Login_Popup.png").at({512, 419});
    loginButton_ = &add<Button>("Login_Button.png", member(&Login_Page::loginAction)).at({512, 200});
    userField_ = &addUserField(*this, {625, 437})
                      .text(userName_)
                      .onDetach(member(&Login_Page::textFieldEvent))
                      .onEnter(member(&Login_Page::nameEntered));
    passwordField_ = &addPasswordField(*this, {625, 330})
                          .onAttach(member(&Login_Page::liftAboveKeyboard))
                          .onDetach(member(&Login_Page::passwordFieldEvent))
                          .onEnter(member(&Login_Page::loginAction));
    userField_->followedBy(*passwordField_);
}

void Login_Page::addOverlay() {
    overlay_ = &add<Node>().z(500).hide();
    overlay_->add<Sprite>("black_screen.png").at(frame::centre);
    overlay_->add<Sprite>("LC_Rays.png").at(frame::centre).scale(0.3).run(forever(rotateBy(5, 360)));
    overlay_->add<LoadingLabel>("GOTHICB_0.TTF", 30).at({450, 271});
}

// The login reads userName_ and password_, not the fields, so text typed counts only once a detach
// handler has copied it.
void Login_Page::textFieldEvent() {
    userName_ = userField_->text();
}

void Login_Page::liftAboveKeyboard() {
    // Stopping the earlier move keeps lifting and lowering from pulling against each other. Both
    // go to absolute places, so repeated focus does not push the page higher than 80.
    stopActions();
    run(moveTo(0.1, {0, 80}));
}

void Login_Page::passwordFieldEvent() {
    password_ = passwordField_->text();
    stopActions();
    run(moveTo(0.01, {0, 0}));
}

// As on any desktop form, Enter in the name signs in once the password is there too.
void Login_Page::nameEntered() {
    if (!userName_.empty() && !password_.empty()) loginAction();
}

void Login_Page::loginAction() {
    loginButton_->run(pulse());
    audio::play("Tool_Sound.ogg");
    // Closed at once, so a second tap cannot send the login twice; each way the login can fail has
    // to open it again.
    input::setEnabled(false);
    after(0.1, &Login_Page::checkIsLogin);
}

void Login_Page::checkIsLogin() {
    if (!userName_.empty() && !password_.empty()) return sendLogin();
    showMessage("Please enter your user name and password.", "User name or password missing");
    input::setEnabled(true);
}

void Login_Page::sendLogin() {
    net::send(server::loginRequest(userName_, password_), lifetime(),
              member(&Login_Page::onHttpRequestCompleted));
}

void Login_Page::onHttpRequestCompleted(const net::Reply& reply) {
    const server::Verdict verdict = server::readVerdict(reply);
    if (verdict.outcome != server::Verdict::accepted) {
        explainRejection(verdict, "The user name or the password is wrong.");
        // The form is still in view here, so the user can correct the entry and try again.
        return input::setEnabled(true);
    }
    // Kept until continueAfterLogin compares it with the installed version at the end of the
    // chain.
    serverVersion_ = verdict.serverVersion;
    // Stored only after acceptance, so a mistyped password never replaces the stored account.
    server::storeAccount(userName_, password_, reply);
    overlay_->show();
    userField_->text(userName_);
    net::send(server::syllabusRequest(userName_, password_), lifetime(),
              member(&Login_Page::onFileTaskSuccess));
}

void Login_Page::onFileTaskSuccess(const net::Reply& reply) {
    // Only a missing reply ends the chain here; a reply with another status goes on to
    // storeSyllabus.
    if (reply.status == net::noReply) {
        showMessage("Something went wrong. Please try again.", "Error");
        return navigation::toLogin();
    }
    server::storeSyllabus(reply);

    const ProgressFile progress = ProgressFile::read();
    // Tested before existed(), so an obstructed progress file is neither uploaded nor replaced by
    // a download. A device without the file has nothing to send and goes straight to fetching the
    // server's copy.
    if (progress.obstructed()) return downloadSchoolLogo();
    if (!progress.existed()) return after(0.5, &Login_Page::downloadStudentData);
    sendData();
}

// The upload goes with the server's copy, fetched and merged in just before.
void Login_Page::sendData() {
    server::synchroniseProgress(lifetime(), member(&Login_Page::afterUpload));
}

void Login_Page::afterUpload(bool uploaded) {
    // A failed fetch or upload leaves the plays on the device, for the next exchange.
    if (!uploaded) return goOnWithLocalProgress();
    // The local plays have reached the server by now, so its copy can be fetched once the wait of
    // 30 seconds is over.
    after(uploadSettling, &Login_Page::downloadStudentData);
}

void Login_Page::downloadStudentData() {
    // Success needs nothing more, while a failure first makes sure that a progress file exists for
    // the screens to come.
    download(server::progressDownload(), &Login_Page::downloadSchoolLogo, &Login_Page::goOnWithLocalProgress);
}

void Login_Page::goOnWithLocalProgress() {
    ProgressFile::makeSureItExists();
    downloadSchoolLogo();
}

void Login_Page::downloadSchoolLogo() {
    // Both outcomes lead to the same step: a missing logo must not keep the user out. The photo is
    // treated alike.
    download(server::prepareLogoDownload(), &Login_Page::downloadStudentLogo,
             &Login_Page::downloadStudentLogo);
}

void Login_Page::downloadStudentLogo() {
    download(server::preparePhotoDownload(), &Login_Page::continueAfterLogin,
             &Login_Page::continueAfterLogin);
}

void Login_Page::download(net::Download task, Step onSuccess, Step onFailure) {
    // The steps are member pointers, bound to this page here; both are set before the task is
    // moved into the download.
    task.onSuccess = member(onSuccess);
    task.onFailure = member(onFailure);
    net::download(std::move(task), lifetime());
}

void Login_Page::continueAfterLogin() {
    // Equal versions pass: installed 5 against server 5 goes on, 4 against 5 is sent to the
    // out-of-date screen. The check stands last, so progress has had its chance to be uploaded
    // even from an old installation.
    if (installedVersion_ < serverVersion_) return navigation::toOutOfDate();
    showMessage(preferences::getText(pref::classname_data), "Pelvoni Zuvo");
    navigation::toCharacterSelection();
}

}  // namespace zuvo
