// The fixture for tests that need the school: the whole app, with the demo server on loopback, and the
// touches that sign a child in.
#pragma once

#include "app/shared_state/preference_keys.h"
#include "demo_server/server.h"
#include "support/app_test.h"

namespace zuvo {

class SchoolTest : public AppTest {
protected:
    explicit SchoolTest(const demo::Account& account = {});

    // Types into the field that stands at this point. It keeps the keyboard until the next tap.
    void typeInto(Vec2 field, std::string_view text);

    // Waits for the login screen, fills it in, and presses the button.
    void pressLogin(std::string_view user, std::string_view password);

    // With the pupil's account, to the first frame of the character selection, its message dismissed.
    void logIn();

    // The same, and then with this companion to the first frame of the subject map.
    void signIn(const std::string& character = "Boy");

    // Types into the parent's popup, and presses its OK button.
    void enterParentPassword(std::string_view password);

    // The message that shows, dismissed.
    static std::optional<Message> takeMessage();

    // The bytes of a file in the writable directory.
    static std::optional<std::string> storedFile(const std::string& name);

    demo::Account pupil;
    TemporaryFolder uploads;
    demo::Server school;
};

}  // namespace zuvo
