// A child finds the way through all the menus by touches alone, with the school's server behind them.
#include "engine/render/image.h"
#include "menus/menu_test.h"
#include "support/school_test.h"

namespace zuvo {
namespace {

using namespace reply;

// Starts each test signed in and on the subject map, with one subject that holds one topic. Its
// subtopic Eyes has the balloon worksheet, which gets played. Ears has a worksheet that stays
// unplayed, so that revision has something to leave out.
class Journey : public SchoolTest {
protected:
    Journey() {
        signIn();
        const int balloons = worksheetOf("ballon_view", "Eyes");
        syllabusReply = syllabus(
            {subject(1, "language",
                     {topic("My body", 1, {subtopic("Eyes", 1, {balloons}), subtopic("Ears", 2, {4})})})});
        navigation::toSubjectMap();
        wait(3.5);
    }

    // Taps, and looks around on the screen that this leads to.
    void go(std::string_view name, std::string_view screen) {
        tap(name);
        // Waits up to five seconds for the screen to appear, then longer, so that the next tap
        // meets a screen that has settled.
        ASSERT_TRUE(waitForScene(screen, 5)) << name << " leads to " << scene();
        wait(3.5);
    }

    void finishBadly() {
        ASSERT_TRUE(playToStars(*this, 5));
        wait(7);  // until the star screen has spread its buttons
    }
};

TEST_F(Journey, FromTheMapToACertificateItsPictureAndRevision) {
    go("Map_01.json", "TopicLevelScreen");
    go("Eyes", "LevelScreen_IceLand");
    go("1", "ballon_view");
    finishBadly();
    EXPECT_EQ(shown("\"B\"").size(), 1U);
    tap("Button_Next.png");
    // The worksheet is played a second time from the replay screen, where the star screen must
    // offer no certificate.
    go("Button_Replay.png", "ReplaceLevelScreen");
    finishBadly();
    EXPECT_THAT(shown("certificate.png"), testing::IsEmpty());
    go("Button_Home.png", "MainLevelScreen");

    go("Panel_Report.png", "AchivementSubjectScreen");
    go("Subject_Box.png", "AchivementLevelScreen");
    go("Eyes", "AchivementScreen");
    EXPECT_EQ(shown("\"Asha Rao\"").size() + shown("\"My body - Eyes\"").size(), 2U);
    tap("Button_Share.png");
    wait(1.6);
    EXPECT_THAT(device().shared, testing::ElementsAre("ScreenShot.png"));
    // The shared picture is compared with the blank certificate at single points, which tells what
    // was drawn over it and what was left out.
    const Image shared = decodePicture(files::read("ScreenShot.png").value()).value();
    const Image blank = decodePicture(files::read("certificate.png").value()).value();
    EXPECT_EQ(shared.at(0, 0).alpha, 0);                 // no backdrop
    EXPECT_EQ(shared.at(54, 388), blank.at(54, 388));    // no button
    EXPECT_NE(shared.at(100, 105), blank.at(100, 105));  // the photo
    go("Button_Home.png", "MainLevelScreen");

    // Revision opens on a screen of the same name, so go() cannot tell the two apart and the title
    // has to.
    go("Map_04.json", "MainLevelScreen");
    EXPECT_EQ(shown("Subject Revision").size(), 1U);
    go("Map_01.json", "TopicLevelScreen");
    EXPECT_EQ(shown("Eyes").size(), 1U);
    // Ears was never played, so there is nothing in it to revise.
    EXPECT_THAT(shown("Ears"), testing::IsEmpty());
    go("Button_Next.png", "MainLevelScreen");
    // The first tap goes back from the topics to the map, and the second leaves revision.
    go("Button_Next.png", "MainLevelScreen");
    EXPECT_FALSE(isRevision);
    // The whole tour must not have asked for a single file that is not there.
    EXPECT_THAT(files::missing(), testing::IsEmpty());
}

TEST_F(Journey, ThroughTheTimeGateAndOut) {
    setTimeLeft(0);
    // With no time left, both ways lead to a panel over the map, which P_Close.png shuts, and not
    // to another screen.
    for (const char* gated : {"Map_01.json", "Panel_Report.png"}) {
        go(gated, "MainLevelScreen");
        go("P_Close.png", "MainLevelScreen");
        // go() checks the name before its long wait, so this makes sure that the map is still
        // there afterwards.
        EXPECT_EQ(scene(), "MainLevelScreen");
    }
    go("Panel_Logout.png", "MainLevelScreen");
    enterParentPassword(pupil.parentPassword);
    wait(3);
    takeMessage();
    EXPECT_EQ(shown("60 : 00").size(), 1U);

    // The same picture asked for the parent's password while time was out. Now that the clock
    // shows 60 : 00, it offers the way to log out.
    go("Panel_Logout.png", "MainLevelScreen");
    go("Logout_Done.png", "Login_Page");
    EXPECT_EQ(preferences::getText(pref::classname_data), "");
}

}  // namespace
}  // namespace zuvo
