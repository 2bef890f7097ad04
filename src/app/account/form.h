// What the login screen and the parent's popup have in common: their fields, and what they say when the
// server does not let someone in.
#pragma once

#include "app/server/replies.h"
#include "engine/ui/text_field.h"

namespace zuvo {

TextField& addUserField(Node& form, Vec2 position);
TextField& addPasswordField(Node& form, Vec2 position);

void showNetworkError();

// A refusal says `whatIsWrong`; a fault of the server's own has no message.
void explainRejection(const server::Verdict& verdict, const std::string& whatIsWrong);

}  // namespace zuvo
