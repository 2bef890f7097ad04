// The popup over the subject map when the play time is used up. The parent's password, checked by the
// server, refills it.
#pragma once

#include "engine/net/net.h"
#include "engine/scene/layer.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"

namespace zuvo {

// When it is done it only moves out of sight, so that a reply that is still under way counts.
class Parent_Password : public Layer {
public:
    static std::unique_ptr<Parent_Password> create();
    Parent_Password();

private:
    void passwordFieldEvent();
    void okAction();
    void closeAction();
    void sendPassword();
    void onHttpRequestCompleted(const net::Reply& reply);
    void endPressAnimation();

    std::string password_;  // the field's text, once it has given up the keyboard
    float installedVersion_;
    Button& okButton_;
    bool okPressing_ = false;  // its press plays; another tap does nothing
    TextField& passwordField_;
};

}  // namespace zuvo
