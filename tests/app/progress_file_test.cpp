#include "app/shared_state/progress_file.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>

#include "app/shared_state/preference_keys.h"
#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "engine/storage/property_list.h"
#include "engine/storage/sandbox.h"

namespace zuvo {
namespace {

namespace fs = std::filesystem;

Value recordOf(int worksheet, int plays) {
    return Dictionary{
        {"ID", worksheet}, {"TotalPlayed", plays}, {"TotalStar", 4 * plays}, {"Duration", 60 * plays}};
}

class Progress : public Sandbox {
protected:
    Progress() {
        preferences::load();
        preferences::setText(pref::UserId, "1");
    }
    ~Progress() override {
        files::failSaveStep(0, false);
        files::refuseLocks(false);
    }

    static ProgressFile copyOf(const Value& records) {
        return ProgressFile::readCopy(formatPropertyList(records)).value();
    }

    static std::vector<std::string> drafts(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().filename().string().starts_with(".saving-")) names.push_back(entry.path());
        }
        return names;
    }
};

// A record written by some other program costs itself, not the copy with the child's other records.
TEST_F(Progress, OfACopyOnlyTheRecordsThatReadWithTheirTypesAreTaken) {
    const Value sound = recordOf(3, 5);
    const Value wholeAsReal = Dictionary{{"TotalPlayed", 2.0}, {"TotalStar", 10.0}};
    const Value textCounts = Dictionary{{"TotalPlayed", "5"}, {"TotalStar", "-2"}};
    const std::pair<std::string, std::optional<Dictionary>> copies[] = {
        {"<plist><dict/></plist>", Dictionary{}},
        {formatPropertyList(Dictionary{{"Worksheet3", sound}}), Dictionary{{"Worksheet3", sound}}},
        {formatPropertyList(Dictionary{{"Worksheet3", textCounts}}), Dictionary{{"Worksheet3", textCounts}}},
        {formatPropertyList(Dictionary{{"Worksheet3", sound}, {"Worksheet7", "5 plays"}}),
         Dictionary{{"Worksheet3", sound}}},
        {formatPropertyList(Dictionary{{"Worksheet3", sound}, {"Worksheet9", Array{1, 2}}}),
         Dictionary{{"Worksheet3", sound}}},
        {formatPropertyList(Dictionary{{"Worksheet3", Dictionary{{"TotalPlayed", "five"}}}}), Dictionary{}},
        {formatPropertyList(
             Dictionary{{"Worksheet3", Dictionary{{"TotalPlayed", 2.5}}}, {"Worksheet7", sound}}),
         Dictionary{{"Worksheet7", sound}}},
        {formatPropertyList(Dictionary{{"Worksheet3", wholeAsReal}}),
         Dictionary{{"Worksheet3", wholeAsReal}}},
        {formatPropertyList(Dictionary{{"Worksheet3", Dictionary{{"Duration", Dictionary{}}}}}),
         Dictionary{}},
        {formatPropertyList(Array{sound}), std::nullopt},
        {"<html>Service unavailable</html>", std::nullopt},
    };
    for (const auto& [bytes, kept] : copies) {
        const std::optional<ProgressFile> copy = ProgressFile::readCopy(bytes);
        ASSERT_EQ(copy.has_value(), kept.has_value()) << bytes;
        if (copy) {
            EXPECT_EQ(copy->formatted(), formatPropertyList(*kept)) << bytes;
        }
    }
    EXPECT_EQ(copyOf(Dictionary{{"Worksheet3", wholeAsReal}}).record(3), (ProgressRecord{2, 10, 0}));
}

// The worksheets of a small table.
bool belowHundred(int worksheet) {
    return worksheet >= 1 && worksheet < 100;
}

TEST_F(Progress, AMergeKeepsTheLargerOfEachCountSoThatNoCopyLowersOne) {
    ProgressFile device = copyOf(Dictionary{{"Worksheet3", recordOf(3, 5)},
                                            {"Worksheet7", recordOf(7, 4)},
                                            {"Worksheet9", recordOf(9, 2)},
                                            {"Worksheet11", recordOf(11, 1)}});
    device.merge(
        copyOf(Dictionary{
            {"Worksheet3", Dictionary{{"ID", 3}, {"TotalPlayed", 6}, {"TotalStar", 0}, {"Duration", 2}}},
            {"Worksheet7", Dictionary{{"ID", 7}, {"TotalPlayed", "20"}, {"TotalStar", 90}}},
            {"Worksheet9", recordOf(9, 2)},
            {"Worksheet12", recordOf(12, 3)}}),
        belowHundred);

    const Value merged3 = Dictionary{{"ID", 3}, {"TotalPlayed", 6}, {"TotalStar", 20}, {"Duration", 300}};
    const Value merged7 = Dictionary{{"ID", 7}, {"TotalPlayed", 20}, {"TotalStar", 90}, {"Duration", 240}};
    EXPECT_EQ(device.formatted(), formatPropertyList(Dictionary{{"Worksheet3", merged3},
                                                                {"Worksheet7", merged7},
                                                                {"Worksheet9", recordOf(9, 2)},
                                                                {"Worksheet11", recordOf(11, 1)},
                                                                {"Worksheet12", recordOf(12, 3)}}));
}

TEST_F(Progress, AMergeTakesOnlyRecordsOfTheTablesWorksheetsWithoutNegativeCounts) {
    const Value kept = Dictionary{{"Worksheet3", recordOf(3, 5)}};
    ProgressFile device = copyOf(kept);
    Dictionary copy{{"Evil", recordOf(3, 9)},
                    {"Worksheet-4", recordOf(4, 9)},
                    {"Worksheet04", recordOf(4, 9)},
                    {"Worksheet 4", recordOf(4, 9)},
                    {"Worksheet4.0", recordOf(4, 9)},
                    {"Worksheet", recordOf(4, 9)},
                    {"Worksheet5", Dictionary{{"TotalPlayed", 2}, {"TotalStar", -10}}},
                    {"Worksheet6", Dictionary{{"TotalPlayed", "-1"}}},
                    {"Worksheet7", Dictionary{{"ID", -7}, {"TotalPlayed", 1}}}};
    // A copy of many empty records gives no more than one for each worksheet of the table.
    for (int worksheet = 100; worksheet < 20'000; ++worksheet)
        copy.set(fmt::format("Worksheet{}", worksheet), Dictionary{});
    device.merge(copyOf(copy), belowHundred);
    EXPECT_EQ(device.formatted(), formatPropertyList(kept));
}

// None of these can come from a child's plays, and each would do harm: an empty record counts as played
// for the certificate, and a count at the integer's limit takes nothing more.
TEST_F(Progress, AMergeDropsRecordsThatNoChildCanHaveEarned) {
    const Value mine = recordOf(3, 1);
    const Value fivePlays = Dictionary{{"TotalPlayed", 5}, {"TotalStar", 25}};
    const Value mostPlays = Dictionary{{"TotalPlayed", 1'000'000}, {"Duration", 86'400}};
    ProgressFile device = copyOf(Dictionary{{"Worksheet3", mine}});
    device.merge(
        copyOf(Dictionary{{"Worksheet3", Dictionary{{"TotalPlayed", INT_MAX}, {"TotalStar", INT_MAX}}},
                          {"Worksheet4", Dictionary{}},
                          {"Worksheet5", Dictionary{{"ID", 5}, {"TotalStar", 5}, {"Duration", 30}}},
                          {"Worksheet6", Dictionary{{"TotalPlayed", 0}}},
                          {"Worksheet7", Dictionary{{"TotalPlayed", 5}, {"TotalStar", 26}}},
                          {"Worksheet8", Dictionary{{"TotalPlayed", 1'000'001}}},
                          {"Worksheet9", Dictionary{{"TotalPlayed", "99999999999"}}},
                          {"Worksheet10", Dictionary{{"TotalPlayed", 1}, {"Duration", INT_MAX}}},
                          {"Worksheet11", fivePlays},
                          {"Worksheet12", mostPlays}}),
        belowHundred);
    EXPECT_EQ(device.formatted(),
              formatPropertyList(
                  Dictionary{{"Worksheet3", mine}, {"Worksheet11", fivePlays}, {"Worksheet12", mostPlays}}));
}

// Two windows of the app on one folder, finishing worksheets at the same moments: one that they share and
// one of each's own.
// Also when a folder stands where the lock belongs: it is kept aside, and no save goes on unlocked.
TEST_F(Progress, TwoWindowsThatSaveAtOnceKeepEveryPlay) {
    constexpr int plays = 20;
    fs::create_directories(ProgressFile::path().string() + ".lock/old");
    std::vector<pid_t> windows;
    for (const int own : {7, 9}) {
        const pid_t window = fork();
        ASSERT_GE(window, 0);
        if (window == 0) {
            for (int play = 0; play < plays; ++play) {
                ProgressFile::savePlay(3, 5, 10);
                ProgressFile::savePlay(own, 4, 20);
            }
            _exit(0);
        }
        windows.push_back(window);
    }
    for (const pid_t window : windows) {
        int status = 0;
        ASSERT_EQ(waitpid(window, &status, 0), window);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const ProgressFile progress = ProgressFile::read();
    EXPECT_EQ(progress.record(3), (ProgressRecord{2 * plays, 10 * plays, 20 * plays}));
    EXPECT_EQ(progress.record(7), (ProgressRecord{plays, 4 * plays, 20 * plays}));
    EXPECT_EQ(progress.record(9), (ProgressRecord{plays, 4 * plays, 20 * plays}));
    EXPECT_TRUE(fs::is_directory(ProgressFile::path().string() + ".lock.damaged/old"));
}

TEST_F(Progress, APlayWhoseLockCannotBeHadWaitsInMemoryAndNothingGoesUp) {
    ProgressFile::savePlay(3, 5, 40);
    ASSERT_TRUE(ProgressFile::takeInServersCopy({}, belowHundred));
    const std::string saved = bytesOf(ProgressFile::path());

    files::refuseLocks(true);
    EXPECT_EQ(ProgressFile::savePlay(3, 3, 20).record(3), (ProgressRecord{2, 8, 60}));
    EXPECT_EQ(bytesOf(ProgressFile::path()), saved);
    EXPECT_FALSE(ProgressFile::takeInServersCopy({}, belowHundred));
    EXPECT_EQ(ProgressFile::beginUpload(), std::nullopt);

    files::refuseLocks(false);
    ProgressFile::savePlay(7, 4, 10);
    const std::optional<ProgressFile> onDisk = ProgressFile::readCopy(bytesOf(ProgressFile::path()));
    EXPECT_EQ(onDisk->record(3), (ProgressRecord{2, 8, 60}));
    EXPECT_EQ(onDisk->record(7), (ProgressRecord{1, 4, 10}));
}

// The server's side of the exchange: a copy that each upload replaces.
struct School {
    std::optional<std::string> copy;  // none until the first upload

    ProgressFile fetched() const { return copy ? ProgressFile::readCopy(*copy).value() : ProgressFile{}; }
    std::optional<ProgressRecord> record(int worksheet) const { return fetched().record(worksheet); }

    // Another device of the child: it fetched the copy, played, and uploaded.
    void playedElsewhere(int worksheet, int stars, int seconds) {
        ProgressFile theirs = fetched();
        theirs.addPlay(worksheet, stars, seconds);
        copy = theirs.formatted();
    }
};

// Where the device stops, as if killed, in the middle of an exchange.
enum class Stop { never, beforeTheFileIsReplaced, beforeTheUploadLeaves, beforeTheReplyComes };

void exchange(School& school, Stop stop = Stop::never) {
    // The record beside the file takes the first four steps of the saves, and the file the next.
    if (stop == Stop::beforeTheFileIsReplaced) {
        files::failSaveStep(5, true);
        ASSERT_TRUE(ProgressFile::takeInServersCopy(school.fetched(), belowHundred));
        return files::failSaveStep(0, false);
    }
    ASSERT_TRUE(ProgressFile::takeInServersCopy(school.fetched(), belowHundred));
    const std::optional<std::string> sent = ProgressFile::beginUpload();
    ASSERT_TRUE(sent);
    if (stop == Stop::beforeTheUploadLeaves) return;
    school.copy = *sent;
    if (stop == Stop::beforeTheReplyComes) return;
    ProgressFile::uploadWentThrough(*sent);
}

// Plays of one worksheet on two devices add up: each device sends what it played since its last upload
// that went through. A stop at any moment of an exchange neither loses a play nor counts one twice.
TEST_F(Progress, EveryPlayOfEveryDeviceEndsOnTheServerOnceWhereverAnExchangeStops) {
    for (const Stop stop : {Stop::never, Stop::beforeTheFileIsReplaced, Stop::beforeTheUploadLeaves,
                            Stop::beforeTheReplyComes}) {
        const std::string round = fmt::format("stopped at {}", static_cast<int>(stop));
        fs::remove(ProgressFile::path());
        School school;
        ProgressFile::savePlay(3, 5, 10);
        exchange(school);
        school.playedElsewhere(3, 4, 20);
        school.playedElsewhere(7, 2, 30);
        ProgressFile::savePlay(3, 3, 30);
        exchange(school, stop);
        if (stop == Stop::beforeTheFileIsReplaced) {
            EXPECT_EQ(ProgressFile::read().record(7), (ProgressRecord{1, 2, 30})) << round;
        }
        ProgressFile::savePlay(9, 1, 5);
        exchange(school);
        school.playedElsewhere(9, 5, 5);
        exchange(school);

        EXPECT_EQ(school.record(3), (ProgressRecord{3, 12, 60})) << round;
        EXPECT_EQ(school.record(7), (ProgressRecord{1, 2, 30})) << round;
        EXPECT_EQ(school.record(9), (ProgressRecord{2, 6, 10})) << round;
        EXPECT_EQ(ProgressFile::read().formatted(), *school.copy) << round;
    }
}

// What the server was known to hold is all that an upload adds to. One that never reached it is sent again
// by the next exchange; one whose reply was lost is not.
TEST_F(Progress, AnUploadWhoseOutcomeIsUnknownIsSettledByTheNextCopy) {
    School school;
    ProgressFile::savePlay(3, 5, 10);
    exchange(school);
    ProgressFile::savePlay(3, 4, 10);
    ASSERT_TRUE(ProgressFile::takeInServersCopy(school.fetched(), belowHundred));
    ASSERT_TRUE(ProgressFile::beginUpload());  // and the server never gets it
    school.playedElsewhere(7, 2, 30);
    exchange(school);
    EXPECT_EQ(school.record(3), (ProgressRecord{2, 9, 20}));
    EXPECT_EQ(school.record(7), (ProgressRecord{1, 2, 30}));
}

// A device that never merged knows nothing of the server's copy: its records of unknown origin merge by the
// larger of each count, and from then on it adds what it plays.
TEST_F(Progress, TheFirstMergeKeepsTheLargerCountAndLaterOnesAdd) {
    ASSERT_TRUE(writePropertyList(
        ProgressFile::path(), Dictionary{{"Worksheet3", recordOf(3, 2)}, {"Worksheet7", recordOf(7, 1)}}));
    School school{formatPropertyList(Dictionary{{"Worksheet3", recordOf(3, 5)}})};
    exchange(school);
    EXPECT_EQ(school.record(3), (ProgressRecord{5, 20, 300}));
    EXPECT_EQ(school.record(7), (ProgressRecord{1, 4, 60}));
    ProgressFile::savePlay(3, 1, 10);
    school.playedElsewhere(3, 1, 10);
    exchange(school);
    EXPECT_EQ(school.record(3), (ProgressRecord{7, 22, 320}));
}

// A folder where the record belongs is kept aside, with a warning, and the exchanges go on.
TEST_F(Progress, ARecordThatCannotBeWrittenIsKeptAsideAndUploadsGoOn) {
    std::vector<std::string> warnings;
    log::redirect([&](log::Level level, std::string_view line) {
        if (level == log::Level::warning) warnings.emplace_back(line);
    });
    fs::create_directories(ProgressFile::path().string() + ".server/old");
    School school;
    ProgressFile::savePlay(3, 5, 10);
    exchange(school);
    ProgressFile::savePlay(3, 5, 10);
    exchange(school);
    log::redirect({});
    EXPECT_EQ(school.record(3), (ProgressRecord{2, 10, 20}));
    EXPECT_TRUE(fs::is_directory(ProgressFile::path().string() + ".server.damaged/old"));
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("kept as")));
}

// With the folder full, each upload sends the plays kept in memory too, and once only; at quit, those that
// went up are not lost.
TEST_F(Progress, PlaysKeptInMemoryGoUpWithTheNextUpload) {
    std::vector<std::string> warnings;
    log::redirect([&](log::Level level, std::string_view line) {
        if (level == log::Level::warning) warnings.emplace_back(line);
    });
    School school;
    ProgressFile::savePlay(3, 5, 10);
    exchange(school);
    files::failSaveStep(1, true);
    ProgressFile::savePlay(3, 4, 10);
    ProgressFile::savePlay(7, 4, 10);
    exchange(school);
    ProgressFile::savePlay(9, 4, 10);
    exchange(school);
    EXPECT_EQ(school.record(3), (ProgressRecord{2, 9, 20}));
    EXPECT_EQ(school.record(7), (ProgressRecord{1, 4, 10}));
    EXPECT_EQ(school.record(9), (ProgressRecord{1, 4, 10}));
    ProgressFile::savePlay(9, 2, 10);
    ProgressFile::saveKeptPlays();
    files::failSaveStep(0, false);
    log::redirect({});
    EXPECT_THAT(warnings,
                testing::ElementsAre(testing::HasSubstr("plays lost, 1; only on the server, 0 and all "
                                                        "those of the last upload")));

    ProgressFile::saveKeptPlays();
    EXPECT_EQ(ProgressFile::readCopy(bytesOf(ProgressFile::path()))->record(9), (ProgressRecord{2, 6, 20}));
    exchange(school);
    EXPECT_EQ(school.record(3), (ProgressRecord{2, 9, 20}));
    EXPECT_EQ(school.record(9), (ProgressRecord{2, 6, 20}));
}

TEST_F(Progress, OneWindowAtATimeExchangesWithTheServer) {
    const std::shared_ptr<const void> first = ProgressFile::exchangeAlone();
    ASSERT_TRUE(first);
    EXPECT_FALSE(ProgressFile::exchangeAlone());
    files::refuseLocks(true);
    EXPECT_TRUE(ProgressFile::exchangeAlone()) << "a lock that cannot be had at all holds none back";
    files::refuseLocks(false);
}

TEST_F(Progress, AFolderInThePlaceOfTheFileIsKeptAsideForANewFile) {
    fs::create_directories(ProgressFile::path() / "photos");
    ProgressFile::savePlay(3, 5, 40);
    EXPECT_TRUE(fs::is_directory(ProgressFile::path().string() + ".damaged/photos"));
    const std::optional<ProgressFile> onDisk = ProgressFile::readCopy(bytesOf(ProgressFile::path()));
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->record(3), (ProgressRecord{1, 5, 40}));
}

// A full or read-only folder: the plays wait in memory, and go with the next save that can, or at quit.
TEST_F(Progress, PlaysThatCannotBeWrittenWaitForASaveThatCan) {
    std::vector<std::string> told;
    log::redirect([&](log::Level level, std::string_view line) {
        if (level == log::Level::debug && line.find("kept") != std::string_view::npos)
            told.emplace_back(line);
    });
    const auto onDisk = [] { return ProgressFile::readCopy(bytesOf(ProgressFile::path())); };

    files::failSaveStep(1, true);
    ProgressFile::savePlay(3, 5, 40);
    EXPECT_EQ(ProgressFile::savePlay(3, 3, 20).record(3), (ProgressRecord{2, 8, 60}));
    EXPECT_EQ(ProgressFile::read().record(3), (ProgressRecord{2, 8, 60}));
    EXPECT_FALSE(fs::exists(ProgressFile::path()));
    files::failSaveStep(0, false);
    ProgressFile::savePlay(7, 4, 10);
    ASSERT_TRUE(onDisk());
    EXPECT_EQ(onDisk()->record(3), (ProgressRecord{2, 8, 60}));
    EXPECT_EQ(onDisk()->record(7), (ProgressRecord{1, 4, 10}));

    files::failSaveStep(1, true);
    ProgressFile::savePlay(7, 2, 10);
    files::failSaveStep(0, false);
    ProgressFile::saveKeptPlays();
    ProgressFile::saveKeptPlays();
    EXPECT_EQ(onDisk()->record(7), (ProgressRecord{2, 6, 20}));
    EXPECT_EQ(ProgressFile::read().record(7), (ProgressRecord{2, 6, 20}));
    EXPECT_EQ(told.size(), 2) << "once for each time that saves began to fail";
    log::redirect({});
}

// Each step of the save (its draft, the write, the flush, the rename) fails in turn, until none is left
// to fail and the save goes through.
TEST_F(Progress, ASaveThatFailsAtAnyStepLeavesTheOldOrTheNewFileWhole) {
    const Value older = Dictionary{{"Worksheet3", recordOf(3, 5)}};
    ASSERT_TRUE(writePropertyList(ProgressFile::path(), older));
    ProgressFile progress = ProgressFile::read();
    progress.addPlay(7, 4, 30);
    const std::string newer = progress.formatted();

    for (const bool lasting : {false, true}) {
        bool saved = false;
        for (int step = 1; !saved; ++step) {
            ASSERT_LT(step, 10) << "the save never went through";
            ASSERT_TRUE(writePropertyList(ProgressFile::path(), older));
            files::failSaveStep(step, lasting);
            saved = progress.write();
            files::failSaveStep(0, false);

            EXPECT_EQ(bytesOf(ProgressFile::path()), saved ? newer : formatPropertyList(older))
                << "step " << step << (lasting ? " and after" : " alone");
            EXPECT_TRUE(ProgressFile::read().existed());
            EXPECT_TRUE(drafts(data).empty());
        }
    }
}

}  // namespace
}  // namespace zuvo
