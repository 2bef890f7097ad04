/*
 * Drives the login form against a demo school and checks what the child sees, what the server is
 * asked and what is stored. An accepted login starts a chain of requests, for the syllabus, the
 * progress, the logo and the photo, that ends at the character screen. The tests break that chain
 * at different links, or fill the replies with odd names, addresses, limits and versions. Many of
 * them sign in several times, each time after a relaunch with the class name cleared.
 */
#include <fmt/core.h>

#include "engine/render/image.h"
#include "engine/storage/secret_store.h"
#include "support/school_test.h"

namespace zuvo {
namespace {

using demo::Route;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Login : public SchoolTest {
protected:
    // The name and the password are full of characters that mean something in a URL, in printf or
    // in a format string. Every test that signs in with them thus also checks that they arrive
    // unaltered.
    Login() : SchoolTest({.user = "a/b c", .password = "p%s?w {0}"}) {
        school.answerWith(Route::logo, {.body = "the logo"});
        school.answerWith(Route::photo, {.body = "the photo"});
    }

    std::vector<Route> routesAsked() const {
        std::vector<Route> routes;
        for (const auto& request : school.requests()) routes.push_back(request.route);
        return routes;
    }

    // Starts afresh, with a server that lets anyone in with these members.
    void acceptWith(const std::string& members) {
        // The members are pasted into the JSON as text, so they must be valid JSON themselves and
        // cannot be empty, because a comma stands before them.
        school.answerWith(Route::login, {.body = R"({"status": "1", )" + members + "}"});
        preferences::setText(pref::classname_data, "");
        preferences::save();
        relaunch();
    }

    void expectSignedIn() {
        ASSERT_TRUE(waitForScene("Character_Selection"));
        EXPECT_THAT(school.requests(Route::login).at(0).arguments, ElementsAre(pupil.user, pupil.password));
    }

    std::vector<std::string> storedFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(settings.data)) {
            names.push_back(entry.path().lexically_relative(settings.data));
        }
        return names;
    }
};

TEST_F(Login, TheChainStoresTheAccountAndEndsAtTheCharacters) {
    // Devanagari, markup characters and a line break at the end: the text must come back from
    // storage byte for byte.
    const std::string syllabus = "{\"name\": \"अक्षर <&>\"}\r\n";
    school.answerWith(Route::syllabus, {.body = syllabus});
    pressLogin(pupil.user, pupil.password);
    wait(0.4);
    // While the chain runs, touch is off and a dark layer covers the form, so a second press
    // cannot start another login.
    EXPECT_FALSE(input::enabled());
    EXPECT_EQ(shown("black_screen.png").size(), 1);
    ASSERT_TRUE(waitForScene("Character_Selection", 0.5));

    EXPECT_EQ(takeMessage(), (Message{"Sunflower Class", "Pelvoni Zuvo"}));
    EXPECT_THAT(routesAsked(),
                ElementsAre(Route::login, Route::syllabus, Route::progress, Route::logo, Route::photo));
    // The slash in the name becomes %2F; left as it is, it would split the name into two parts of
    // the path.
    EXPECT_EQ(school.requests().front().target, "/pelvoni_kids/login/a%2Fb%20c/p%25s%3Fw%20%7B0%7D");
    EXPECT_EQ(syllabusReply, syllabus);
    EXPECT_THAT(files::missing(), IsEmpty());

    // What is read after the relaunch has outlived the run that fetched it.
    relaunch();
    EXPECT_EQ(playSecondsLeft, 3600);
    EXPECT_EQ(preferences::getText(pref::mydata), syllabus);
    EXPECT_EQ(preferences::getText(pref::lastname), "Rao");
    EXPECT_EQ(storedFile("Little Stars School_logo.jpg"), "the logo");
    EXPECT_EQ(files::read(preferences::getText(pref::profilePicFile)), "the photo");
    EXPECT_TRUE(ProgressFile::read().existed()) << "an empty one, since the server has none";
}

TEST_F(Login, ALogoAndAPhotoAreKeptAtTheSizeAtWhichTheyAreDrawn) {
    // A picture of 3000 by 1500 has to come out as 150 by 75, a twentieth each way, so its shape
    // is kept.
    const Image large{3000, 1500, std::vector<Colour>(3000 * 1500, colours::orange)};
    ASSERT_TRUE(large.savePng("large.png"));
    const std::string png = files::read((files::writableDirectory() / "large.png").string()).value();
    school.answerWith(Route::logo, {.body = png});
    school.answerWith(Route::photo, {.body = png});
    pressLogin(pupil.user, pupil.password);
    wait(0.4);
    ASSERT_TRUE(waitForScene("Character_Selection", 5));
    takeMessage();

    for (const auto key : {pref::schoolLogoPicFile, pref::profilePicFile}) {
        const std::optional<Image> stored =
            decodePicture(files::read(preferences::getText(key)).value_or(""));
        ASSERT_TRUE(stored) << key;
        EXPECT_EQ(Size(stored->width, stored->height), Size(150, 75)) << key;
        // The pixel in the middle shows that the smaller picture still has its content, not just
        // the right size.
        EXPECT_EQ(stored->at(75, 37), colours::orange) << key;
    }
}

TEST_F(Login, ThePasswordIsNeitherShownNorLoggedNorStoredInTheClear) {
    // A failure after the login makes the app log and show something, and that is where a password
    // could slip out.
    school.answerWith(Route::syllabus, {.cutShort = true});
    pressLogin(pupil.user, pupil.password);
    // One star for each of the password's nine characters.
    EXPECT_EQ(shown("*********").size(), 1);
    wait(1);

    std::vector<std::string> texts = logLines;
    texts.push_back(takeMessage().value().text);
    for (const std::string& name : storedFiles()) texts.push_back(storedFile(name).value());
    // The password would look different inside a URL, where its percent sign becomes %25, so both
    // spellings are searched for in the log, the message and every stored file.
    EXPECT_THAT(texts, Each(AllOf(Not(HasSubstr(pupil.password)), Not(HasSubstr("p%25s")))));
    EXPECT_EQ(secret_store::reveal(preferences::getText(pref::UserPassword)), pupil.password);
}

TEST_F(Login, AnEmptyFieldSendsNothingAndALongOneIsCut) {
    for (const auto& [user, password] : {std::pair{"", "secret"}, {"asha", ""}}) {
        pressLogin(user, password);
        wait(0.2);
        EXPECT_EQ(takeMessage(),
                  (Message{"Please enter your user name and password.", "User name or password missing"}));
    }
    pressLogin("abcdefghijklmnop", "0123456789abcdef");
    wait(0.2);
    ASSERT_EQ(school.requests().size(), 1);
    // Both entries have 16 characters. The name is cut to 11 and the password to 12.
    EXPECT_THAT(school.requests().front().arguments, ElementsAre("abcdefghijk", "0123456789ab"));
}

TEST_F(Login, ThePanelRisesWhileThePasswordIsTyped) {
    waitForScene("Login_Page");
    typeInto({625, 330}, "x");
    // The name field is at height 437 and the password field at 330. Typing in the lower one lifts
    // the whole screen by 80, and Enter brings it down again.
    EXPECT_EQ(screen().position(), Vec2(0, 80));
    input::enter();
    wait(0.1);
    EXPECT_EQ(screen().position(), Vec2(0, 0));
}

// Typed as on a desktop, with no tap after the first: the password goes into its own field.
TEST_F(Login, TabLeadsToThePasswordAndEnterSignsIn) {
    ASSERT_TRUE(waitForScene("Login_Page"));
    typeInto({625, 437}, pupil.user);
    input::tab();
    input::text(pupil.password);
    wait(0.2);
    EXPECT_EQ(screen().position(), Vec2(0, 80)) << "the panel rises as when the password is tapped";
    EXPECT_EQ(shown(pupil.user).size(), 1);
    EXPECT_EQ(shown("*********").size(), 1);

    input::enter();
    expectSignedIn();
}

// Enter in the password is the press of the button; in the name it signs in only once both are filled.
TEST_F(Login, EnterSignsInAsTheButtonDoesOnceBothFieldsAreFilled) {
    ASSERT_TRUE(waitForScene("Login_Page"));
    typeInto({625, 330}, pupil.password);
    input::enter();
    // Touch is off at once, as after a tap on the button, even though the empty name then brings
    // up a message.
    EXPECT_FALSE(input::enabled());
    wait(0.2);
    EXPECT_EQ(takeMessage(),
              (Message{"Please enter your user name and password.", "User name or password missing"}));

    typeInto({625, 330}, "");
    // Tab with true goes backwards, from the password to the name.
    input::tab(true);
    input::text(pupil.user);
    input::enter();
    wait(0.3);
    // Enter in the name with no password does nothing at all: no message, unlike the button, and
    // no request.
    EXPECT_EQ(shownMessage(), std::nullopt);
    EXPECT_THAT(school.requests(), IsEmpty());

    typeInto({625, 330}, pupil.password);
    input::tab(true);
    wait(0.2);
    // The name has the focus again, so the panel is down, and Enter there now signs in because
    // both fields are filled.
    EXPECT_EQ(screen().position(), Vec2(0, 0));
    input::enter();
    expectSignedIn();
}

TEST_F(Login, EachRejectionLeavesTheFormReadyForAnotherTry) {
    const Message refusal{"The user name or the password is wrong.", "Failed"};
    // Only the text "1" lets a child in: "01", the number 1 and a page that is not JSON are
    // refused like a wrong password. A status of 500 brings no message, even with an accepting
    // body.
    const std::pair<demo::Answer, std::optional<Message>> cases[] = {
        {{.body = R"({"status": "1"})", .cutShort = true},
         Message{"Please check your internet connection.", "Network error"}},
        {{.status = 500, .body = R"({"status": "1"})"}, std::nullopt},
        {{.body = R"({"status": "0"})"}, refusal},
        {{.body = R"({"status": "01"})"}, refusal},
        {{.body = R"({"status": 1})"}, refusal},
        {{.body = "<html>Welcome to the hotel's network</html>"}, refusal},
    };
    for (const auto& [answer, message] : cases) {
        SCOPED_TRACE(answer.body);
        school.answerWith(Route::login, answer);
        pressLogin(pupil.user, pupil.password);
        wait(0.3);
        EXPECT_EQ(takeMessage(), message);
        EXPECT_EQ(preferences::getText(pref::UserIDname), "");
    }
    // One login request per case and nothing else: no rejection led on to the syllabus.
    EXPECT_EQ(routesAsked(), std::vector(std::size(cases), Route::login));

    school.answerNormally(Route::login);
    // Nothing is typed here, so the name and the password from the last rejected try must still be
    // in the form.
    tap("Login_Button.png");
    EXPECT_TRUE(waitForScene("Character_Selection"));
}

TEST_F(Login, AnUnreachableSyllabusStartsOverWithTheNameFilledIn) {
    school.answerWith(Route::syllabus, {.cutShort = true});
    pressLogin(pupil.user, pupil.password);
    wait(2);
    EXPECT_EQ(takeMessage(), (Message{"Something went wrong. Please try again.", "Error"}));
    EXPECT_TRUE(input::enabled());
    EXPECT_EQ(shown(pupil.user).size(), 1);
    // The password field shows its hint again, so the password has to be typed anew; only the name
    // was kept.
    EXPECT_EQ(shown("Enter Password").size(), 1);
    EXPECT_THAT(routesAsked(), ElementsAre(Route::login, Route::syllabus));
}

TEST_F(Login, FailuresFurtherDownStoreNothingAndStillLetTheChildIn) {
    preferences::setText(pref::mydata, "the old syllabus");
    // The photo is stored under the child's first name, so another child called Asha may have left
    // a file of the same name. When the new photo cannot be fetched, the old file must go too, or
    // this child would be shown with the other's picture.
    files::writeAtomically("Asha_logo.jpg", "another Asha's photo");
    school.answerWith(Route::syllabus, {.status = 503, .body = "Busy"});
    school.answerWith(Route::logo, {.status = 404, .body = "Not found"});
    school.answerWith(Route::photo, {.body = "half a photo", .cutShort = true});
    logIn();
    EXPECT_EQ(preferences::getText(pref::mydata), "the old syllabus");
    EXPECT_THAT(storedFiles(), Each(Not(HasSubstr("_logo"))));
}

TEST_F(Login, NamesFromTheServerStayInsideTheWritableDirectory) {
    const TemporaryFolder outside;
    // The data folder lies inside a temporary one, so a file that climbed out by way of "../"
    // would appear beside it. The count of 1 below is the data folder itself.
    settings.data = outside.path() / "data";
    const std::string urls =
        fmt::format(R"("SchoolLogo": "{0}logo.jpg", "profilePic": "{0}photo.jpg")", school.baseUrl());
    // In these raw strings the backslashes belong to the JSON, so the user id really holds a quote
    // and a line break once it is parsed.
    acceptWith(R"("data": {"SchoolName": "../up", "firstname": "आशा राव", "userId": "/../../\"\r\nX: y", )" +
               urls + "}");
    logIn();
    EXPECT_THAT(storedFiles(), testing::IsSupersetOf({"..%2Fup_logo.jpg", "आशा राव_logo.jpg"}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside.path()), {}), 1);

    acceptWith(R"("data": {"userId": "/../../\"\r\nX: y"})");
    logIn();
    // The first sign-in left a progress file, so this one uploads it. In the header the quote, the
    // line break and the slashes of the user id are percent-encoded; a bare quote would end the
    // file name early, and a bare line break would begin a new header.
    EXPECT_THAT(school.requests(Route::upload).at(0).body,
                HasSubstr("filename=\"PlayedWorksheetDataOfUser%2F..%2F..%2F%22%0D%0AX: y.plist\"\r\n"));
}

TEST_F(Login, APictureIsNeverFetchedFromTheDeviceItself) {
    acceptWith(R"("data": {"firstname": "Asha", "profilePic": "file://)" CONTENT_DIR R"(/P_Ok.png"})");
    logIn();
    EXPECT_EQ(storedFile("Asha_logo.jpg"), std::nullopt);
}

TEST_F(Login, TheServersTextIsShownAsItIs) {
    acceptWith(R"("data": {"className": "%s%n {} {1}"})");
    pressLogin(pupil.user, pupil.password);
    waitForScene("Character_Selection");
    // The class name is the text of the message. Its printf and format placeholders must come out
    // as plain characters.
    EXPECT_EQ(takeMessage().value().text, "%s%n {} {1}");
}

TEST_F(Login, TheBudgetIsTheLimitInMinutesAndNeverWrapsAround) {
    constexpr int most = std::numeric_limits<int>::max();
    // Only the whole number at the start counts, so "2.9 hours" is 2 minutes, 120 seconds.
    // 35791395 minutes would be 2147483700 seconds, 53 more than an int holds, and stops at the
    // largest int; its negative would pass the lower end and becomes 0 like any limit below zero.
    for (const auto& [limit, seconds] : {std::pair{"15", 900},
                                         {"2.9 hours", 120},
                                         {"none", 0},
                                         {"-5", 0},
                                         {"-35791395", 0},
                                         {"35791395", most},
                                         {"99999999999999999999", most}}) {
        // Doubled braces come out of fmt as single ones, which the JSON needs.
        acceptWith(fmt::format(R"("data": {{"timeLimit": "{}"}})", limit));
        logIn();
        EXPECT_EQ(playSecondsLeft, seconds) << limit;
    }
}

TEST_F(Login, VersionsCompareAsTheNumbersTheyBeginWith) {
    // As numbers, 1.10 is 1.1 and so older than 1.9, while 2.0.3 is read as 2.0. A difference in
    // the ninth decimal does not count, and neither does an empty version.
    for (const auto& [installed, current, outOfDate] : {std::tuple{"1.10", "1.9", true},
                                                        {"2.0.3", "2.0", false},
                                                        {"2.0", "2.0.3", false},
                                                        {"1.1", "1.100000001", false},
                                                        {"1.0", "", false}}) {
        SCOPED_TRACE(fmt::format("{} against {}", installed, current));
        settings.version = installed;
        acceptWith(fmt::format(R"("Android": "{}")", current));
        pressLogin(pupil.user, pupil.password);
        ASSERT_TRUE(waitForScene(outOfDate ? "Out_Of_Date" : "Character_Selection"));
        // The message with the class name belongs to a completed sign-in; the screen for an
        // outdated app comes without one.
        EXPECT_EQ(takeMessage().has_value(), !outOfDate);
    }
}

}  // namespace
}  // namespace zuvo
