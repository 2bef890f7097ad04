// Signs a child in. One press of the button, or of Enter as on a desktop's form, runs a chain, each link
// started by the one before it: login, syllabus, progress up and down, the school's logo, the child's photo,
// and last the version gate. Tab goes from the name to the password, and Shift+Tab back.
#pragma once

#include "engine/net/net.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"

namespace zuvo {

class Login_Page : public Layer {
public:
    static ScenePtr createScene();
    Login_Page();

private:
    void addForm();
    void addOverlay();
    void textFieldEvent();
    void liftAboveKeyboard();
    void passwordFieldEvent();
    void nameEntered();

    void loginAction();
    void checkIsLogin();
    void sendLogin();
    void onHttpRequestCompleted(const net::Reply& reply);
    void onFileTaskSuccess(const net::Reply& reply);

    void sendData();
    void afterUpload(bool uploaded);
    void downloadStudentData();
    void goOnWithLocalProgress();
    void downloadSchoolLogo();
    void downloadStudentLogo();
    void continueAfterLogin();

    using Step = void (Login_Page::*)();
    void download(net::Download task, Step onSuccess, Step onFailure);

    // A field's text counts once it has given up the keyboard.
    std::string userName_;
    std::string password_;

    float installedVersion_;
    float serverVersion_ = 0;

    Button* loginButton_ = nullptr;
    TextField* userField_ = nullptr;
    TextField* passwordField_ = nullptr;
    Node* overlay_ = nullptr;
};

}  // namespace zuvo
