#include "app/shared_state/progress_file.h"

#include <fmt/core.h>

#include "app/shared_state/preference_keys.h"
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
    ~Progress() override { files::failSaveStep(0, false); }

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

TEST_F(Progress, ACopyIsTakenOnlyWhenEveryRecordReadsWithItsTypes) {
    const Value sound = recordOf(3, 5);
    const std::pair<std::string, bool> copies[] = {
        {"<plist><dict/></plist>", true},
        {formatPropertyList(Dictionary{{"Worksheet3", sound}}), true},
        {formatPropertyList(
             Dictionary{{"Worksheet3", Dictionary{{"TotalPlayed", "5"}, {"TotalStar", "-2"}}}}),
         true},
        {formatPropertyList(Dictionary{{"Worksheet3", sound}, {"Worksheet7", "5 plays"}}), false},
        {formatPropertyList(Dictionary{{"Worksheet3", sound}, {"Worksheet9", Array{1, 2}}}), false},
        {formatPropertyList(Dictionary{{"Worksheet3", Dictionary{{"TotalPlayed", "five"}}}}), false},
        {formatPropertyList(Dictionary{{"Worksheet3", Dictionary{{"TotalPlayed", 2.5}}}}), false},
        {formatPropertyList(Dictionary{{"Worksheet3", Dictionary{{"Duration", Dictionary{}}}}}), false},
        {formatPropertyList(Array{sound}), false},
        {"<html>Service unavailable</html>", false},
    };
    for (const auto& [bytes, taken] : copies)
        EXPECT_EQ(ProgressFile::readCopy(bytes).has_value(), taken) << bytes;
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
            {"Worksheet7", Dictionary{{"ID", 7}, {"TotalPlayed", "3"}, {"TotalStar", 90}}},
            {"Worksheet9", recordOf(9, 2)},
            {"Worksheet12", recordOf(12, 3)}}),
        belowHundred);

    const Value merged3 = Dictionary{{"ID", 3}, {"TotalPlayed", 6}, {"TotalStar", 20}, {"Duration", 300}};
    const Value merged7 = Dictionary{{"ID", 7}, {"TotalPlayed", 4}, {"TotalStar", 90}, {"Duration", 240}};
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
