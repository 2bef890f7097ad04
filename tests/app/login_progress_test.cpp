#include "engine/storage/property_list.h"
#include "support/school_test.h"

namespace zuvo {
namespace {

using demo::Route;
using testing::IsEmpty;

const std::string fileName = "PlayedWorksheetDataOfUser1.plist";

std::string progressOf(const std::string& worksheet) {
    return formatPropertyList(Dictionary{{worksheet, Dictionary{{"TotalPlayed", 1}, {"TotalStar", 5}}}});
}

class LoginProgress : public SchoolTest {
protected:
    LoginProgress() { school.answerWith(Route::progress, {.body = onServer}); }

    void logOut() {
        preferences::setText(pref::classname_data, "");
        preferences::save();
        relaunch();
    }

    const std::string onDevice = progressOf("Worksheet3");
    const std::string onServer = progressOf("Worksheet7");
};

TEST_F(LoginProgress, ANewDeviceTakesTheServersCopy) {
    logIn();
    EXPECT_EQ(storedFile(fileName), onServer);
    EXPECT_THAT(school.requests(Route::upload), IsEmpty());
}

TEST_F(LoginProgress, TheFileGoesUpByteForByteAndComesBackHalfAMinuteLater) {
    files::writeAtomically(fileName, onDevice);
    pressLogin(pupil.user, pupil.password);
    wait(30);
    EXPECT_THAT(school.requests(Route::progress), IsEmpty());
    ASSERT_TRUE(waitForScene("Character_Selection", 0.5));
    EXPECT_EQ(ProgressFile::read().record(3), (ProgressRecord{1, 5, 0}));
    EXPECT_EQ(ProgressFile::read().record(7), (ProgressRecord{1, 5, 0}));

    const std::string boundary = std::string(27, '-') + "14737809831466499882746641449";
    const demo::Request upload = school.requests(Route::upload).at(0);
    EXPECT_EQ(upload.contentType, "multipart/form-data; boundary=" + boundary);
    EXPECT_EQ(upload.body, "\r\n--" + boundary + "\r\nContent-Disposition: form-data; name=\"mobileFile\"; " +
                               "filename=\"" + fileName +
                               "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + onDevice + "\r\n--" +
                               boundary + "--\r\n");
}

TEST_F(LoginProgress, AFailedUploadKeepsWhatWasPlayedOffline) {
    files::writeAtomically(fileName, onDevice);
    for (const demo::Answer& failure : {demo::Answer{.status = 500}, {.cutShort = true}}) {
        school.answerWith(Route::upload, failure);
        logOut();
        pressLogin(pupil.user, pupil.password);
        EXPECT_TRUE(waitForScene("Character_Selection", 1));
        EXPECT_EQ(storedFile(fileName), onDevice);
    }
    EXPECT_EQ(school.requests(Route::logo).size(), 2);
}

TEST_F(LoginProgress, OnlyAWholeAndSoundCopyIsTakenIn) {
    files::writeAtomically(fileName, onDevice);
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
}

// The device holds 5, 4 and 2 plays of worksheets 3, 7 and 9; the server 1 play of worksheet 3, or what
// each reply says.
TEST_F(LoginProgress, NoReplyOfTheServerLowersWhatAChildHasDone) {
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
        reply.upload ? school.answerWith(Route::upload, *reply.upload) : school.answerNormally(Route::upload);
        school.answerWith(Route::progress, reply.copy);
        logOut();
        logIn();
        EXPECT_EQ(storedFile(fileName), reply.kept) << "a server that " << reply.server;
    }
}

TEST_F(LoginProgress, ADamagedFileIsKeptAsideAndCountsAsAbsent) {
    const std::string damaged = onDevice.substr(0, onDevice.size() / 2);
    files::writeAtomically(fileName, damaged);
    logIn();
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
    EXPECT_THAT(school.requests(Route::upload), IsEmpty());

    settings.server = school.baseUrl();
    logOut();
    logIn();
    EXPECT_THAT(school.requests(Route::upload).at(0).body, testing::HasSubstr("Worksheet3"));
    EXPECT_EQ(ProgressFile::read().record(3).value().starsEarned, 5);
}

}  // namespace
}  // namespace zuvo
