/*
 * Makes the user name and password fields with one shared look and their own length limits, and
 * turns a failed login into a message.
 */
#include "app/account/form.h"

#include "engine/base/log.h"
#include "engine/ui/message_box.h"

namespace zuvo {
namespace {

TextField& addField(Node& form, const std::string& placeholder, Vec2 position) {
    return form.add<TextField>(placeholder, "BD_Cartoon_Shout.ttf", 25).at(position).z(100);
}

}  // namespace

TextField& addUserField(Node& form, Vec2 position) {
    return addField(form, "Enter Username", position).mostCharacters(11);
}

TextField& addPasswordField(Node& form, Vec2 position) {
    return addField(form, "Enter Password", position).mostCharacters(12).password();
}

void showNetworkError() {
    showMessage("Please check your internet connection.", "Network error");
}

// An unreachable server gets the network message and a refusal the caller's text. Whatever else
// comes in is only logged, so the user sees nothing and the caller must make the form usable
// again.
void explainRejection(const server::Verdict& verdict, const std::string& whatIsWrong) {
    if (verdict.outcome == server::Verdict::unreachable) return showNetworkError();
    if (verdict.outcome == server::Verdict::refused) return showMessage(whatIsWrong, "Failed");
    log::debug("Failed");
}

}  // namespace zuvo
