/*
 * Plays an activity to its end and checks what the star screen shows, what is stored and where the
 * buttons lead. Most of the work is done by `begin` and `finish`; the latter waits six seconds, so
 * that the buttons can be tapped. The progress file is also tried damaged, with huge figures and
 * in a folder that refuses it. The last fixture plays a worksheet while signed in and reads the
 * copy on the school's server.
 */
#include <climits>
#include <fstream>

#include "app/hud/hud_test.h"
#include "engine/storage/property_list.h"
#include "support/school_test.h"

namespace zuvo {

using StarScreen = HudTest;

TEST_F(StarScreen, WrongAnswersCostStarsAndPlaysAddUp) {
    for (const auto& [errors, expected] :
         {std::pair{0, 5}, {1, 4}, {2, 4}, {3, 3}, {4, 3}, {6, 2}, {7, 1}, {-1, 1}}) {
        begin();
        wait(8.5);
        finish(errors);
        EXPECT_EQ(stars(), expected) << errors;
        EXPECT_EQ(std::ssize(shown("LC_Star.png")), expected) << errors;
    }
    // The stars are 5 + 4 + 4 + 3 + 3 + 2 + 1 + 1 = 23. A play lasts 8.5 seconds and two more
    // until the star screen; its 10.5 are cut to 10 before they are added, so eight plays give 80
    // and not 84.
    EXPECT_EQ(record(), (ProgressRecord{.timesPlayed = 8, .starsEarned = 23, .secondsPlayed = 80}));
    EXPECT_EQ(record(second), std::nullopt);
}

TEST_F(StarScreen, TheBudgetRunsOnlyDuringPlayInTheForeground) {
    begin();
    wait(10.5);
    sendToBackground();
    wait(60);
    bringToForeground();
    finish();
    wait(60);
    // Neither minute counts, the one in the background or the one on the star screen. That leaves
    // 10.5 + 2 seconds, taken off as 12.
    EXPECT_EQ(playSecondsLeft, 3600 - 12);

    relaunch();
    EXPECT_EQ(playSecondsLeft, 3600 - 12);
}

TEST_F(StarScreen, NextGoesOnUntilTheLastWorksheet) {
    begin();
    finish();
    EXPECT_EQ(shown("1").size(), 1);
    tap("Button_Next.png");
    EXPECT_EQ(worksheet(), second);

    // The number shown is the worksheet's place in the list, here the third of three. With nothing
    // after it the button is faded, and its tap leaves the scene as it is.
    begin(second, {second - 2, second - 3, second});
    finish();
    EXPECT_EQ(shown("3").size(), 1);
    EXPECT_EQ(node("Button_Next.png").opacity(), 150);
    tap("Button_Next.png");
    wait(1);
    EXPECT_EQ(scene(), "BareActivity");
}

TEST_F(StarScreen, WithTheBudgetSpentNextAndReplayLeadToTheSubjectMap) {
    for (const char* button : {"Button_Next.png", "Button_Replay.png"}) {
        begin();
        // One second is less than the two that pass before the star screen, so the budget must
        // stop at 0 and not go below.
        setTimeLeft(1);
        finish();
        EXPECT_EQ(playSecondsLeft, 0);
        tap(button);
        wait(frame::interval);
        EXPECT_EQ(scene(), "MainLevelScreen") << button;
    }
}

TEST_F(StarScreen, OtherRecordsStayAsTheyWereAndHugeFiguresDoNotOverflow) {
    begin();
    const Dictionary other{{"TotalStar", "7"}, {"Note", "kept"}};
    // Figures written as text still count, so "2" plays become 3, while INT_MAX stars plus five
    // stay at INT_MAX.
    const Dictionary huge{{"TotalPlayed", "2"}, {"TotalStar", INT_MAX}};
    writePropertyList(ProgressFile::path(), Dictionary{{"Worksheet8", other}, {"Worksheet5091", huge}});
    finish();

    const Value file = readPropertyList(ProgressFile::path().string()).value();
    EXPECT_EQ(file["Worksheet8"], other);
    EXPECT_EQ(file["Worksheet5091"]["ID"], Value(first));
    EXPECT_EQ(record(), (ProgressRecord{.timesPlayed = 3, .starsEarned = INT_MAX, .secondsPlayed = 2}));
}

TEST_F(StarScreen, ADamagedProgressFileIsKeptAside) {
    // A list cut short, a whole one whose root is no dictionary, and an empty file. The play then
    // goes into a fresh file, hence one play in the record.
    for (const std::string damaged : {"<plist><dict><key>Worksheet1", "<plist><array/></plist>", ""}) {
        begin();
        files::writeAtomically(ProgressFile::path(), damaged);
        finish();

        const std::string aside = ProgressFile::path().string() + ".damaged";
        EXPECT_EQ(files::read(aside), damaged);
        EXPECT_EQ(record()->timesPlayed, 1);
        files::remove(aside);
    }
}

// A full or read-only folder: the play waits in memory, and the app writes it as it quits.
TEST_F(StarScreen, APlayThatTheFolderRefusesStillShowsItsStarsAndIsWrittenAtQuit) {
    begin();
    files::failSaveStep(1, true);
    finish(1);
    // Saving must work again before the relaunch, as the app writes the play from memory only when
    // it quits.
    files::failSaveStep(0, false);
    EXPECT_EQ(std::ssize(shown("LC_Star.png")), 4);
    EXPECT_FALSE(files::exists(ProgressFile::path().string()));

    relaunch();
    const std::optional<ProgressFile> onDisk =
        ProgressFile::readCopy(files::read(ProgressFile::path().string()).value_or(""));
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->record(first).value_or(ProgressRecord{}).starsEarned, 4);
}

class StarScreenAtSchool : public SchoolTest {
protected:
    // Reads the server's file and not the app's own, so a play that was never sent cannot pass.
    std::optional<Value> copyOnServer() const {
        std::ifstream file(school.progressFile(), std::ios::binary);
        return parsePropertyList(std::string(std::istreambuf_iterator<char>(file), {}));
    }
};

TEST_F(StarScreenAtSchool, EachPlayReachesTheSchoolAddedToTheOnesBefore) {
    signIn();
    // Three mistakes earn three stars, so the sum on the server goes from 5 to 8.
    for (const auto& [mistakes, earned, played, summed] : {std::tuple{0, 5, 1, 5}, {3, 3, 2, 8}}) {
        EXPECT_EQ(play(3, mistakes), earned);
        wait(0.5);
        const std::optional<Value> copy = copyOnServer();
        ASSERT_TRUE(copy) << "after play " << played;
        EXPECT_EQ((*copy)["Worksheet3"]["TotalPlayed"], Value(played));
        EXPECT_EQ((*copy)["Worksheet3"]["TotalStar"], Value(summed));
    }
}

}  // namespace zuvo
