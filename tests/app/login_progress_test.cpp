/*
 * Signs a child in against a demo school and compares the progress file on the device with the
 * copy that the school keeps. Each test first sets what the device holds and what the server
 * replies on each route, then signs in or plays, and reads both sides back. The rule behind the
 * cases is that the two copies are merged, so that a play counted on either side survives failed,
 * broken or outdated replies. Relaunching under other settings stands for a new session, a lost
 * connection or another device.
 */
#include <fmt/core.h>

#include <fstream>

#include "app/navigation.h"
#include "engine/storage/property_list.h"
#include "support/school_test.h"

namespace zuvo {
namespace {

using demo::Route;
using testing::IsEmpty;

const std::string fileName = "PlayedWorksheetDataOfUser1.plist";

// The record has no Duration, which reads back as 0: the tests expect {1, 5, 0} for it.
std::string progressOf(const std::string& worksheet) {
    return formatPropertyList(Dictionary{{worksheet, Dictionary{{"TotalPlayed", 1}, {"TotalStar", 5}}}});
}

class LoginProgress : public SchoolTest {
protected:
    // By default the school sends this fixed copy, whatever is uploaded to it. A test that needs
    // the server to remember uploads calls answerNormally for this route first.
    LoginProgress() { school.answerWith(Route::progress, {.body = onServer}); }

    void logOut() {
        // Without a class name the next launch begins at the login. The progress file stays as it
        // is, so the sign-in that follows meets whatever the device has recorded.
        preferences::setText(pref::classname_data, "");
        preferences::save();
        relaunch();
    }

    // A device that took in the server's copy at an earlier sign-in, and has played since.
    void playedSinceAnEarlierSignIn(const std::string& progress) {
        // The user id must be the 1 in fileName, since the progress file is named after the user.
        preferences::setText(pref::UserId, "1");
        files::writeAtomically(fileName, progress);
        // Taking in an empty copy adds no records, but the file now counts as merged with the
        // server's.
        ASSERT_TRUE(ProgressFile::takeInServersCopy({}, navigation::isWorksheet));
    }

    // The copy that the school keeps, and that each upload replaces.
    void keepOnServer(const std::string& progress) const {
        std::ofstream(school.progressFile(), std::ios::binary) << progress;
    }
    ProgressFile keptOnServer() const {
        std::ifstream file(school.progressFile(), std::ios::binary);
        // A copy that cannot be read has no value, so value() throws and the test fails instead of
        // comparing an empty file.
        return ProgressFile::readCopy(std::string(std::istreambuf_iterator<char>(file), {})).value();
    }

    const std::string onDevice = progressOf("Worksheet3");
    const std::string onServer = progressOf("Worksheet7");
    // Worksheets 7 and 8, which other devices of the child have played.
    const std::string playedElsewhere = formatPropertyList(Dictionary{
        {"Worksheet7", Dictionary{{"ID", 7}, {"TotalPlayed", 4}, {"TotalStar", 20}, {"Duration", 90}}},
        {"Worksheet8", Dictionary{{"ID", 8}, {"TotalPlayed", 3}, {"TotalStar", 15}, {"Duration", 60}}}});
};

// What a copy must hold that has taken in both the server's records and the device's play of worksheet 3.
void expectAllPlays(const ProgressFile& copy, const std::string& which) {
    // Worksheet 3 is either in the stored file or played during the test. It earns 5 stars both
    // ways, so only the stars are compared, and a missing record shows up as a mismatch and not as
    // an exception.
    EXPECT_EQ(copy.record(3).value_or(ProgressRecord{}).starsEarned, 5) << which;
    EXPECT_EQ(copy.record(7), (ProgressRecord{4, 20, 90})) << which;
    EXPECT_EQ(copy.record(8), (ProgressRecord{3, 15, 60})) << which;
}

TEST_F(LoginProgress, ANewDeviceTakesTheServersCopy) {
    logIn();
    EXPECT_EQ(storedFile(fileName), onServer);
    EXPECT_THAT(school.requests(Route::upload), IsEmpty());
}

// The server's copy is fetched and merged in before the file goes up, and fetched again half a minute after.
TEST_F(LoginProgress, TheMergedFileGoesUpByteForByteAndComesBackHalfAMinuteLater) {
    playedSinceAnEarlierSignIn(onDevice);
    pressLogin(pupil.user, pupil.password);
    // The upload has been made by now and the second fetch has not: one request so far, and two
    // within the next half second.
    wait(30);
    EXPECT_EQ(school.requests(Route::progress).size(), 1);
    const std::string merged = storedFile(fileName).value();
    ASSERT_TRUE(waitForScene("Character_Selection", 0.5));
    EXPECT_EQ(school.requests(Route::progress).size(), 2);
    // The second copy again holds worksheet 7 alone. Worksheet 3 is still here afterwards, so that
    // copy was merged in and did not replace the file.
    EXPECT_EQ(ProgressFile::read().record(3), (ProgressRecord{1, 5, 0}));
    EXPECT_EQ(ProgressFile::read().record(7), (ProgressRecord{1, 5, 0}));

    const std::string boundary = std::string(27, '-') + "14737809831466499882746641449";
    const demo::Request upload = school.requests(Route::upload).at(0);
    EXPECT_EQ(upload.contentType, "multipart/form-data; boundary=" + boundary);
    // In the body each delimiter is the boundary with two more dashes in front, and the last one
    // also has two behind. The file stands between them unchanged, which is why the merged bytes
    // are read from the device before the second fetch.
    EXPECT_EQ(upload.body, "\r\n--" + boundary + "\r\nContent-Disposition: form-data; name=\"mobileFile\"; " +
                               "filename=\"" + fileName +
                               "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + merged + "\r\n--" +
                               boundary + "--\r\n");
}

TEST_F(LoginProgress, AFailedUploadKeepsWhatWasPlayedOffline) {
    playedSinceAnEarlierSignIn(onDevice);
    for (const demo::Answer& failure : {demo::Answer{.status = 500}, {.cutShort = true}}) {
        school.answerWith(Route::upload, failure);
        logOut();
        pressLogin(pupil.user, pupil.password);
        // After a failed upload there is no half minute of waiting: the characters appear within a
        // second.
        EXPECT_TRUE(waitForScene("Character_Selection", 1));
        EXPECT_EQ(ProgressFile::read().record(3), (ProgressRecord{1, 5, 0}));
        EXPECT_EQ(ProgressFile::read().record(7), (ProgressRecord{1, 5, 0}));
    }
    // The logo is fetched after the progress, so two requests show that both sign-ins went on past
    // the failed upload.
    EXPECT_EQ(school.requests(Route::logo).size(), 2);
}

TEST_F(LoginProgress, OnlyAWholeAndSoundCopyIsTakenIn) {
    files::writeAtomically(fileName, onDevice);
    // Each reply fails in its own way: an error status with a sound body, a connection cut before
    // the end, half a property list, a web page, and nothing at all.
    for (const demo::Answer& answer : {demo::Answer{.status = 404, .body = onServer},
                                       {.body = onServer, .cutShort = true},
                                       {.body = onServer.substr(0, onServer.size() / 2)},
                                       {.body = "<html>Moved</html>"},
                                       {.body = ""}}) {
        school.answerWith(Route::progress, answer);
        logOut();
        logIn();
        EXPECT_EQ(storedFile(fileName), onDevice) << answer.body;
    }
    // A 404 says that the server has no copy to lose, so the device's file may go up. The other
    // replies leave open what the server holds, and nothing is sent.
    EXPECT_EQ(school.requests(Route::upload).size(), 1)
        << "only after the copy that the server does not have";
}

// The device holds 5, 4 and 2 plays of worksheets 3, 7 and 9; the server 1 play of worksheet 3, or what
// each reply says.
TEST_F(LoginProgress, NoReplyOfTheServerLowersWhatAChildHasDone) {
    // Stars and seconds grow with the plays, so a record is recognisable as a whole: {3, 5}
    // becomes 5 plays, 15 stars and 200 seconds of worksheet 3.
    const auto plays = [](std::initializer_list<std::pair<int, int>> counts) {
        Dictionary records;
        for (const auto& [worksheet, played] : counts) {
            records.set("Worksheet" + std::to_string(worksheet), Dictionary{{"ID", worksheet},
                                                                            {"TotalPlayed", played},
                                                                            {"TotalStar", 3 * played},
                                                                            {"Duration", 40 * played}});
        }
        return formatPropertyList(records);
    };
    const std::string played = plays({{3, 5}, {7, 4}, {9, 2}});
    const std::string serverHolds = plays({{3, 1}});
    struct Case {
        const char* server;
        std::optional<demo::Answer> upload;  // by default the school stores it
        demo::Answer copy;
        std::string kept;
    };
    // In the last case the server is ahead on worksheet 3, 8 plays to 5, and alone has worksheet
    // 12. The result takes both from it and keeps the device's worksheets 7 and 9.
    const Case cases[] = {
        {"takes in nothing, and says 200 with another body",
         demo::Answer{.body = "<html><body>Service unavailable</body></html>", .contentType = "text/html"},
         {.body = serverHolds},
         played},
        {"holds an empty dictionary", {}, {.body = "<plist><dict/></plist>"}, played},
        {"holds records of the wrong type",
         {},
         {.body = formatPropertyList(
              Dictionary{{"Worksheet3", "9"}, {"Worksheet7", Array{9}}, {"Worksheet12", "lots"}})},
         played},
        {"never answers", demo::Answer{.cutShort = true}, {.cutShort = true}, played},
        {"holds more of one worksheet, and one more",
         {},
         {.body = plays({{3, 8}, {12, 1}})},
         plays({{3, 8}, {7, 4}, {9, 2}, {12, 1}})},
    };
    for (const Case& reply : cases) {
        files::writeAtomically(fileName, played);
        // A case without an upload answer has to restore the normal one, or the answer set by an
        // earlier case would still apply.
        reply.upload ? school.answerWith(Route::upload, *reply.upload) : school.answerNormally(Route::upload);
        school.answerWith(Route::progress, reply.copy);
        logOut();
        logIn();
        EXPECT_EQ(storedFile(fileName), reply.kept) << "a server that " << reply.server;
    }
}

// A record that another program wrote with a decimal costs that record, not the child's others.
TEST_F(LoginProgress, OneRecordWithADecimalCostsOnlyItself) {
    const auto record = [](int worksheet, const char* plays, const char* stars) {
        return fmt::format(
            "<key>Worksheet{}</key><dict><key>TotalPlayed</key>{}<key>TotalStar</key>{}"
            "<key>Duration</key><integer>{}</integer></dict>",
            worksheet, plays, stars, worksheet == 7 ? 90 : 60);
    };
    // Only 2.5 is not a whole number, and it loses worksheet 3 its record even though the stars
    // are sound. The 4.0 plays and the 15 stars written as reals are whole and are read as 4 and
    // 15.
    school.answerWith(
        Route::progress,
        {.body = "<plist version=\"1.0\"><dict>" + record(3, "<real>2.5</real>", "<integer>5</integer>") +
                 record(7, "<real>4.0</real>", "<integer>20</integer>") +
                 record(8, "<integer>3</integer>", "<real>15</real>") + "</dict></plist>"});
    logIn();
    EXPECT_EQ(ProgressFile::read().record(3), std::nullopt);
    EXPECT_EQ(ProgressFile::read().record(7), (ProgressRecord{4, 20, 90}));
    EXPECT_EQ(ProgressFile::read().record(8), (ProgressRecord{3, 15, 60}));
}

// Until the device has taken in the server's copy, its upload would replace records that it has never
// seen: it fetches the copy first.
TEST_F(LoginProgress, AFileThatHasNotTakenInTheServersCopyGoesUpOnlyWithIt) {
    school.answerNormally(Route::progress);
    keepOnServer(playedElsewhere);
    files::writeAtomically(fileName, onDevice);
    logIn();
    expectAllPlays(ProgressFile::read(), "on the device");
    expectAllPlays(keptOnServer(), "on the server");
    // One upload is enough: the copy was fetched and merged before it, so it carried all three
    // worksheets.
    EXPECT_EQ(school.requests(Route::upload).size(), 1);
}

TEST_F(LoginProgress, APlayAfterACopyThatCouldNotBeReadWaitsForTheCopy) {
    keepOnServer(playedElsewhere);
    school.answerWith(Route::progress, {.body = "<html>Busy</html>"});
    signIn();
    // The sign-in got a page that is no progress file, so the device still has not taken in the
    // server's copy. From here on the school answers properly, and the next play must fetch that
    // copy before it uploads.
    school.answerNormally(Route::progress);
    EXPECT_EQ(play(3), 5);
    wait(1);
    expectAllPlays(ProgressFile::read(), "on the device");
    expectAllPlays(keptOnServer(), "on the server");
}

TEST_F(LoginProgress, AFileDamagedAfterTheSignInTakesTheServersRecordsBackBeforeItGoesUp) {
    school.answerNormally(Route::progress);
    keepOnServer(playedElsewhere);
    signIn();
    const std::string whole = storedFile(fileName).value();
    // Half a property list cannot be read. Worksheets 7 and 8 are now only on the server, and
    // uploading the new play alone would wipe them out there.
    files::writeAtomically(fileName, whole.substr(0, whole.size() / 2));
    EXPECT_EQ(play(3), 5);
    wait(1);
    EXPECT_EQ(storedFile(fileName + ".damaged"), whole.substr(0, whole.size() / 2));
    expectAllPlays(ProgressFile::read(), "on the device");
    expectAllPlays(keptOnServer(), "on the server");
}

// A child with a tablet at school and a phone at home, each with its own folder, who plays in turns and, the
// tablet out of reach of the server, at once: every play ends on the server and on both devices.
TEST_F(LoginProgress, TwoDevicesOfOneChildKeepEveryPlayOfBoth) {
    school.answerNormally(Route::progress);
    TemporaryFolder tablet;
    TemporaryFolder phone;
    // The folder is what makes a device: its preferences and progress file live there. Both
    // settings are in place before the relaunch, which starts the app with them. A device that has
    // signed in once comes up at the levels again.
    const auto pickUp = [this](const TemporaryFolder& device, const std::string& server) {
        settings.data = device.path();
        settings.server = server;
        relaunch();
    };
    const auto playOn = [this](int worksheet) {
        // A failed ASSERT leaves only this lambda, not the test, so later steps still run.
        ASSERT_TRUE(waitForScene("MainLevelScreen", 2));
        EXPECT_EQ(play(worksheet), 5);
        wait(1);
    };
    const std::string online = school.baseUrl();
    // The harness's default address is not that of the demo school, so play under it reaches no
    // server.
    const std::string offline = HarnessSettings{}.server;

    pickUp(tablet, online);
    signIn();
    playOn(3);
    pickUp(phone, online);
    signIn();
    playOn(4);
    pickUp(tablet, online);
    playOn(3);
    pickUp(phone, online);
    playOn(4);
    // At once: each plays worksheet 3 once more, the tablet where the server cannot hear it.
    pickUp(tablet, offline);
    playOn(3);
    pickUp(phone, online);
    playOn(3);
    pickUp(tablet, online);
    playOn(4);

    // Worksheet 3 was played three times on the tablet and once on the phone, worksheet 4 twice on
    // the phone and once on the tablet. When both played at once, neither had counted more than 3
    // plays of worksheet 3, so keeping the larger count would give 3 and lose one. The right sum
    // is 4 plays at 5 stars, 20.
    EXPECT_EQ(keptOnServer().record(3).value().timesPlayed, 4);
    EXPECT_EQ(keptOnServer().record(4).value().timesPlayed, 3);
    EXPECT_EQ(keptOnServer().record(3).value().starsEarned, 20);
    EXPECT_EQ(ProgressFile::read().formatted(), keptOnServer().formatted()) << "on the tablet";
    pickUp(phone, online);
    // The phone has not run since the tablet's last plays; a new sign-in makes it fetch them.
    logOut();
    logIn();
    EXPECT_EQ(ProgressFile::read().formatted(), keptOnServer().formatted()) << "on the phone";
}

TEST_F(LoginProgress, ADamagedFileIsKeptAsideAndCountsAsAbsent) {
    const std::string damaged = onDevice.substr(0, onDevice.size() / 2);
    files::writeAtomically(fileName, damaged);
    logIn();
    // A file that cannot be read has no plays to offer, so nothing goes up and the sign-in runs as
    // on a new device.
    EXPECT_THAT(school.requests(Route::upload), IsEmpty());
    EXPECT_EQ(storedFile(fileName + ".damaged"), damaged);
    EXPECT_EQ(storedFile(fileName), onServer);
}

TEST_F(LoginProgress, WhatIsPlayedOfflineReachesTheSchoolWithTheNextLogin) {
    school.answerNormally(Route::progress);
    signIn();
    settings.server = HarnessSettings{}.server;
    relaunch();
    ASSERT_TRUE(waitForScene("MainLevelScreen", 2));
    open({3, 4});
    ASSERT_TRUE(playToStars(*this, 0));
    wait(5);
    tap("Button_Home.png");
    ASSERT_TRUE(waitForScene("MainLevelScreen", 2));
    EXPECT_EQ(shownMessage(), std::nullopt);
    // The play is finished and no message has bothered the child, yet the school has received
    // nothing: the play exists only in the device's file until the next sign-in.
    EXPECT_THAT(school.requests(Route::upload), IsEmpty());

    settings.server = school.baseUrl();
    logOut();
    logIn();
    EXPECT_THAT(school.requests(Route::upload).at(0).body, testing::HasSubstr("Worksheet3"));
    EXPECT_EQ(ProgressFile::read().record(3).value().starsEarned, 5);
}

}  // namespace
}  // namespace zuvo
