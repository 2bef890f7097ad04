/*
 * Opens the menu screens in an app without a display and checks what a pupil would see and touch
 * there. A test first puts down the state that a screen reads, such as the syllabus text, the
 * subtopic's worksheets or recorded plays. It then enters by a navigation function and compares
 * signs, messages, positions and scene names. The clock stands still unless the harness steps it,
 * so the waits are what lets movements and scene changes run between touches.
 */
#include "engine/render/texture.h"
#include "menus/island.h"
#include "menus/menu_test.h"

namespace zuvo {
namespace {

using namespace reply;

// With a dot for an empty place, and without the empty places at the end.
std::string sign(const Island& island) {
    // Reads the sign back from the slots that can be seen: place 0 tries "ABCD/a" to "ABCD/z",
    // place 1 tries "ABCD/a2" to "ABCD/z2", and so on up to 18. If two letters were visible in one
    // place, the later one would win.
    std::string letters(18, '.');
    for (std::size_t place = 0; place < letters.size(); ++place) {
        for (char letter = 'a'; letter <= 'z'; ++letter) {
            const std::string slot = fmt::format("ABCD/{}{}", letter, place ? std::to_string(place + 1) : "");
            if (island.slotAlpha(slot) > 0) letters[place] = letter;
        }
    }
    // With dots alone the search gives npos, and npos + 1 wraps to 0, so a blank island reads as
    // the empty string.
    return letters.substr(0, letters.find_last_not_of('.') + 1);
}

class Menus : public MenuTest {
protected:
    Parts signs() const {
        Parts found;
        for (const Island* island : nodes<Island>()) found.push_back(sign(*island));
        return found;
    }

    void openWorksheetMap(int worksheets) {
        subtopicWorksheets.clear();
        // Button 1 stands for worksheet 101 and button 2 for 102, so a check cannot mistake a
        // button's number for its worksheet's.
        for (int number = 1; number <= worksheets; ++number) subtopicWorksheets.push_back(100 + number);
        enter(navigation::toWorksheetMap);
    }

    // The ids are out of order to tell sorting from syllabus order, and the second name has twenty
    // letters, two more than a sign has places.
    const std::string threeSubjects =
        syllabus({subject(3, "Our World"), subject(1, "abcdefghijklmnopqrst"), subject(2, "Maths")});
};

TEST_F(Menus, TheMapFoldsCapitalsAndTheReportSortsAndDoesNot) {
    enter(navigation::toSubjectMap, threeSubjects);
    // In syllabus order, with capitals folded to small letters and the long name cut after "r".
    // The space in "Our World" leaves its place empty.
    EXPECT_EQ(signs(), (Parts{"our.world", "abcdefghijklmnopqr", "maths", ".revision"}));
    EXPECT_EQ(node("Map_04.json").position(), Vec2(453, 17));
    EXPECT_TRUE(shows("07 : 05"));

    enter(navigation::toReportSubjectChooser);
    // Sorted by id here, and a capital finds no slot: "Our World" loses "O" and "W" as well as the
    // space, which gives ".ur..orld".
    EXPECT_EQ(signs(), (Parts{"abcdefghijklmnopqr", ".aths", ".ur..orld"}));
    wait(3);
    tap("Maths");
    EXPECT_TRUE(waitForScene("AchivementLevelScreen", 1.7));
    EXPECT_EQ(chosenSubject, 2);
}

TEST_F(Menus, CancellingTheLogoutKeepsTheClassAndTheShadeGuardsTheIslands) {
    enter(navigation::toSubjectMap, threeSubjects);
    wait(3);
    tap("Panel_Logout.png");
    wait(0.2);
    // The popup is open now, so this touch on an island must not reach it; the scene name checked
    // below would differ if it did.
    tap("Map_03.json");
    tap("Logout_Cancel.png");
    wait(0.2);
    // After the cancel this button has left the frame together with its popup. The node still
    // counts as shown, so the tap finds it, but must not log anyone out.
    tap("Logout_Done.png");
    wait(3);
    EXPECT_EQ(scene(), "MainLevelScreen");
    EXPECT_GT(node("Logout_Popup.png").frameBox().bottom(), frame::height);
    // The class name is what marks someone as signed in, so it has to outlive a cancelled logout.
    EXPECT_NE(preferences::getText(pref::classname_data), "");

    input::back();
    input::back();
    EXPECT_EQ(device().quitQuestions, 2);
}

TEST_F(Menus, RevisionListsOnlyWhatIsDue) {
    const std::string text =
        syllabus({subject(1, "",
                          {topic("Done", 1, {subtopic("good", 1, {1, 4})}),
                           topic("Mixed", 2, {subtopic("begun", 1, {2, 3}), subtopic("weak", 2, {2})})})});
    // Has to be set before the chooser is entered, since it decides that the topics are listed for
    // revision.
    isRevision = true;
    enter(navigation::toTopicChooser, text);
    EXPECT_EQ(shownMessage(), (Message{"Please play every worksheet once first.", "Nothing to revise yet"}));
    dismissMessage();

    // "good" has both worksheets played and is not due. "begun" shares worksheet 2 with "weak" but
    // lacks a play of worksheet 3, which keeps it out. "weak" has 3 + 3 + 2 = 8 stars over 3
    // plays, just under the 9 that would end its revision.
    record(1, {3});
    record(4, {0, 0});
    record(2, {3, 3, 2});
    enter(navigation::toTopicChooser);
    EXPECT_FALSE(shownMessage() || shows("Done") || shows("good") || shows("begun"));
    EXPECT_EQ(node("weak").parent()->position(), Vec2(90, 90));
    EXPECT_EQ(node("Mixed").parent()->position(), Vec2(100, 415));
    EXPECT_EQ(node("weak").tag(), 3);
    EXPECT_EQ(node("Mixed").parent()->tag(), 2001);
}

TEST_F(Menus, AnIconIsFittedOrStoodInFor) {
    ASSERT_TRUE((Image{300, 40, std::vector<Colour>(300 * 40)}.savePng("wide.png")));
    ASSERT_TRUE((Image{1, 1, {{}}}.savePng(ownAssets.path() / "outside.png")));
    // Leaves the asset folder and comes back into it, so the name leads to a picture that exists
    // and yet must not be used as an icon.
    const std::string outside = "../" + ownAssets.path().filename().string() + "/outside.png";
    writeData("SubTopicIconList.plist", Dictionary{{"SubTopic1", "wide.png"}, {"SubTopic2", outside}});
    writeData("TopicIconList.plist", Dictionary{{"Topic1", "Apple.png"}});
    enter(
        navigation::toTopicChooser,
        syllabus({subject(
            1, "",
            {topic("T", 1, {subtopic("a", 1, {}, 1), subtopic("b", 2, {}, 2), subtopic("c", 3, {}, 3)})})}));
    // The longer side decides: 300 x 40 becomes 75 x 10 at a quarter of the size.
    EXPECT_FLOAT_EQ(node("wide.png").scale(), 0.25);
    // Once as the subtopic's name and once more in place of its icon. "c", which the icon list
    // does not mention, gets the stock picture instead.
    EXPECT_EQ(shown("b").size(), 2U);
    EXPECT_EQ(node("IconNEW.png").parent(), node("c").parent());
}

TEST_F(Menus, AnEmptySubtopicAsksToWaitAndIsGreyOnTheReport) {
    enter(navigation::toReportTopicChooser,
          syllabus({subject(1, "", {topic("T", 1, {subtopic("soon", 1, {})})})}));
    EXPECT_EQ(node("SubTopicBox.png").tint(), Colour(100, 100, 100));
    tap("SubTopicBox.png");
    EXPECT_EQ(shownMessage(), (Message{"Please wait until the syllabus is complete.", "soon"}));
    EXPECT_TRUE(input::enabled());
}

TEST_F(Menus, TheWorksheetMapHasWholePagesAndScrollsToItsLastButton) {
    // Buttons come in pages of ten: no worksheets still give one page, the eleventh starts a
    // second, and 70 worksheets stop at five pages.
    for (const auto& [worksheets, buttons] : {std::pair{0, 10U}, {10, 10U}, {11, 20U}, {70, 50U}}) {
        openWorksheetMap(worksheets);
        EXPECT_EQ(shown("Level_Btn.png").size(), buttons);
    }
    openWorksheetMap(7);
    drag({100, 400}, {900, 400});
    EXPECT_EQ(screen().position().x, 0);
    // The three swipes cover 2400 units, more than the map can move, so the position below is its
    // far end and not just where the finger stopped.
    for (int swipe = 0; swipe < 3; ++swipe) drag({900, 400}, {100, 400});
    EXPECT_EQ(screen().position().x, -1754);
    EXPECT_EQ(placeOf("Button_Next.png"), Vec2(80, 700));

    // Seven worksheets leave buttons 8 to 10 of the page without one. If this tap opened anything,
    // the Next button would not be there to lead to the topic chooser.
    tap("10");  // dimmed
    wait(1);
    tap("Button_Next.png");
    EXPECT_TRUE(waitForScene("ReplaceLevelScreen", 1.6));
    EXPECT_EQ(worksheet(), menuNumber::topicChooser);
}

TEST_F(Menus, ASlowDragOnAWorksheetButtonIsATapAndAFastOneIsNot) {
    openWorksheetMap(7);
    const Vec2 restingPlace = node("2").position();
    // 30 units at 15 a frame make two quick moves, which count as a scroll. At 5 a frame, as
    // below, the same way takes six moves and still counts as a press.
    drag(placeOf("2"), placeOf("2") - Vec2{30, 0}, 15);
    EXPECT_FALSE(waitForScene("ReplaceLevelScreen", 2));
    EXPECT_EQ(node("2").position(), restingPlace);

    drag(placeOf("2"), placeOf("2") - Vec2{30, 0}, 5);
    EXPECT_TRUE(waitForScene("ReplaceLevelScreen", 0.9));
    EXPECT_EQ(worksheet(), 102);
}

TEST_F(Menus, ACancelledPressOpensNothingAndLetsTheButtonUp) {
    const std::vector<std::function<void()>> cancels{
        [this] { sendToBackground(), bringToForeground(); },
        [] {
            // A second finger goes down while the first was never lifted, which has to end the
            // first press as a cancel.
            input::fingerDown({1000, 20});
        },  // the lift was lost
    };
    for (const auto& cancel : cancels) {
        openWorksheetMap(7);
        const Vec2 restingPlace = node("2").position();
        input::fingerDown(placeOf("2"));
        cancel();
        // The button must be back in place with its pressed picture gone, and no worksheet may
        // open afterwards.
        EXPECT_EQ(node("2").position(), restingPlace);
        EXPECT_TRUE(shown("Level_BtnPush.png").empty());
        EXPECT_FALSE(waitForScene("ReplaceLevelScreen", 2));
    }
}

TEST_F(Menus, ThereIsNoCertificateBeforeEveryWorksheetIsPlayed) {
    // The refusal leads back to the subject map, which needs a syllabus that it can show;
    // otherwise the way would end at the login.
    syllabusReply = threeSubjects;
    subtopicWorksheets = {1, 2};
    // Worksheet 2 stays without a play, so five stars on worksheet 1 are not enough.
    record(1, {5});
    enter(navigation::toCertificate);
    EXPECT_EQ(shownMessage(), (Message{"Please play every worksheet of this subtopic at least once.", ""}));
    EXPECT_TRUE(waitForScene("MainLevelScreen", 1.1));
    EXPECT_TRUE(input::enabled());
}

TEST_F(Menus, ACertificateThatCannotBeSavedIsNotShared) {
    // A folder that is not empty takes the picture's name, so the file can be neither written nor
    // moved there.
    std::filesystem::create_directories(files::writableDirectory() / "ScreenShot.png" / "in the way");
    enter(navigation::toCertificate);
    wait(0.6);
    tap("Button_Share.png");
    // Touches are off while the picture is being saved, and must come back even though the saving
    // fails.
    EXPECT_FALSE(input::enabled());
    wait(1.6);
    EXPECT_THAT(device().shared, testing::IsEmpty());
    EXPECT_TRUE(input::enabled());
}

}  // namespace
}  // namespace zuvo
