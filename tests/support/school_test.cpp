/*
 * Points the app at the test's own school and gives tests the steps of a pupil's login. The steps
 * build on one another: signIn calls logIn, which calls pressLogin, which fills both fields
 * through typeInto.
 */
#include "support/school_test.h"

#include "app/server/settings.h"

namespace zuvo {

SchoolTest::SchoolTest(const demo::Account& account)
    : pupil(account), school({.account = account, .content = CONTENT_DIR, .uploads = uploads.path()}) {
    ServerBaseUrl = settings.server = school.baseUrl();
}

void SchoolTest::typeInto(Vec2 field, std::string_view text) {
    constexpr int longestEntry = 12;
    tap(field);
    // Twelve backspaces clear the old entry; a longer one would keep its first characters in front
    // of the new text.
    for (int erased = 0; erased < longestEntry; ++erased) input::backspace();
    input::text(text);
    wait(0.2);  // the login panel moves with the keyboard
}

void SchoolTest::pressLogin(std::string_view user, std::string_view password) {
    ASSERT_TRUE(waitForScene("Login_Page"));
    typeInto({625, 437}, user);
    typeInto({625, 330}, password);
    tap("Login_Button.png");
}

void SchoolTest::logIn() {
    // A failed ASSERT_TRUE returns from pressLogin alone, so the wait for Character_Selection
    // still runs after it.
    pressLogin(pupil.user, pupil.password);
    ASSERT_TRUE(waitForScene("Character_Selection"));
    dismissMessage();
}

void SchoolTest::signIn(const std::string& character) {
    logIn();
    ASSERT_TRUE(waitUntil(input::enabled));
    tap(character + ".json");
    ASSERT_TRUE(waitUntil([this] { return scene() != "Character_Selection"; }));
}

void SchoolTest::enterParentPassword(std::string_view password) {
    typeInto({625, 410}, password);
    tap("P_Ok.png");
    wait(frame::interval);
}

std::optional<Message> SchoolTest::takeMessage() {
    const std::optional<Message> message = shownMessage();
    dismissMessage();
    return message;
}

std::optional<std::string> SchoolTest::storedFile(const std::string& name) {
    return files::read((files::writableDirectory() / name).string());
}

}  // namespace zuvo
