/*
 * Plays the parent-password popup as a user would, with taps and typed passwords against a
 * scripted school server. The tests follow three results together: the message shown, what is on
 * screen, and the seconds of play left. The fixture signs in with a time limit of 20, so a correct
 * password sets 20 * 60 = 1200 seconds.
 */
#include "app/account/parent_password.h"

#include "app/server/settings.h"
#include "support/school_test.h"

namespace zuvo {
namespace {

using demo::Route;

const Message success{"Logged in successfully.", "Success"};

class ParentPassword : public SchoolTest {
protected:
    ParentPassword() : SchoolTest({.timeLimit = "20"}) { signIn(); }

    void openPopup() {
        setTimeLeft(0);
        screen().add(Parent_Password::create()).z(100);
    }

    bool popupInSight() const { return node("P_Popup.png").frameBox().meets(frame::box); }
};

TEST_F(ParentPassword, PlayUsesUpTheBudgetAndTheParentRefillsIt) {
    setTimeLeft(3);
    open({3, 4});
    ASSERT_TRUE(playToStars(*this, 0));
    EXPECT_EQ(playSecondsLeft, 0);
    wait(5);
    tap("Button_Replay.png");
    ASSERT_TRUE(waitForScene("MainLevelScreen", 1));

    wait(3);
    tap("Map_01.json");
    wait(0.5);
    enterParentPassword(pupil.parentPassword);
    EXPECT_EQ(takeMessage(), success);
    EXPECT_FALSE(popupInSight());
    EXPECT_EQ(playSecondsLeft, 1200);
    // After a relaunch the 1200 must come from storage, so this shows that the refill was saved.
    relaunch();
    EXPECT_EQ(playSecondsLeft, 1200);
}

TEST_F(ParentPassword, EachRejectionLeavesThePopupOpenForAnotherTry) {
    openPopup();
    enterParentPassword("");
    EXPECT_EQ(takeMessage(), (Message{"Please enter the parent password.", "No password"}));

    school.answerWith(Route::parentPassword, {.cutShort = true});
    enterParentPassword("1234");
    EXPECT_EQ(takeMessage(), (Message{"Please check your internet connection.", "Network error"}));

    // The body alone would count as success; with status 500 it must neither refill the time nor
    // show a message.
    school.answerWith(Route::parentPassword, {.status = 500, .body = R"({"status": "1"})"});
    enterParentPassword("1234");
    EXPECT_EQ(takeMessage(), std::nullopt);

    school.answerNormally(Route::parentPassword);
    enterParentPassword("4321");
    EXPECT_EQ(takeMessage(), (Message{"The parent password is wrong.", "Failed"}));
    enterParentPassword("1234");  // too soon: the button is still moving
    // The three are the reply cut short, the 500 and 4321. The empty entry and the early tap send
    // nothing.
    EXPECT_EQ(school.requests(Route::parentPassword).size(), 3);
    EXPECT_EQ(playSecondsLeft, 0);

    // The field still holds 1234 from the early try, so one tap on the resting button submits it.
    wait(1);
    tap("P_Ok.png");
    wait(0.1);
    EXPECT_EQ(takeMessage(), success);
}

TEST_F(ParentPassword, ShieldsWhatIsBelowUntilItIsClosed) {
    int presses = 0;
    const Button& below = screen().add<Button>("Apple.png", [&] { ++presses; }).at({90, 384}).z(99);
    openPopup();
    tap(below);
    EXPECT_EQ(presses, 0);

    tap("P_Close.png");
    tap(below);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(playSecondsLeft, 0);
}

TEST_F(ParentPassword, ANewerVersionRefillsThenSignsOutAndOffersTheStore) {
    storePage = "https://store.example/pelvoni";
    school.answerWith(Route::parentPassword, {.body = R"({"status": "1", "Android": "999"})"});
    openPopup();
    enterParentPassword("1234");
    EXPECT_EQ(takeMessage(), success);
    ASSERT_EQ(scene(), "Out_Of_Date");

    tap("OutOfDateDownloadButton.png");
    wait(0.4);
    tap("OutOfDateDownloadButton.png");
    EXPECT_THAT(device().opened, testing::IsEmpty());
    // Each tap opens the page after a delay: nothing has opened 0.4 seconds after the first, and
    // by 1.0 both have.
    wait(0.6);
    EXPECT_THAT(device().opened, testing::ElementsAre(storePage, storePage));

    relaunch();
    EXPECT_EQ(playSecondsLeft, 1200);
    EXPECT_TRUE(waitForScene("Login_Page", 2));
}

}  // namespace
}  // namespace zuvo
