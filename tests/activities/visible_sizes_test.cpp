// The sizes of what the child must touch or read. One that shows nothing, or more than the frame holds,
// makes the worksheet unavailable, where it would otherwise open a game that can never end.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <span>

#include "support/app_test.h"

namespace zuvo {
namespace {

struct SizedMember {
    std::string activity;
    std::string list;
    std::string key;
    std::vector<std::string> path;  // within the key's entry
};

const SizedMember sizedMembers[] = {
    {"road_select_answer", "road_QueAns.plist", "Game_29", {"Answer", "Option1", "ScaleY"}},
    {"house_select_ans", "house_QueAns.plist", "Game_1", {"Answer", "Option1", "ScaleX"}},
    {"Tijori_Question_Answer", "TijoryQueAns.plist", "Game_3", {"Answer", "Option1", "ScaleX"}},
    {"Car_Reparing_QueAns",
     "CarRepairing_QueAns.plist",
     "Game_2",
     {"Question1", "Answer", "Option1", "ScaleY"}},
    {"Bamboo_Jump", "Bamboo_jump.plist", "NUMBER_2", {"Row_1", "Object_1", "Scale_X"}},
    {"Tree_Jump", "tree_jump.plist", "EYES", {"Row_1", "Object_1", "Scale_Y"}},
    {"SwimingPoolView", "swimmingPool.plist", "EYES", {"Object_1", "Scale_X"}},
    {"bannyhole_worksheet", "banny_hole.plist", "capital_later_B", {"scale", "scale_1"}},
    {"Magic_MissingNumber", "magic_missingNumber.plist", "234_789_M", {"Level_1", "Question", "Font_Size"}},
    {"TV_MissingNumber", "tv_missingNumber.plist", "8910_345_M", {"Level_1", "Options", "Font_Size"}},
    {"Board_MissingNumber", "board_missingNumber.plist", "123_345_M", {"Level_1", "Question", "Font_Size"}},
    {"Magic_Long_Short", "magic_long_short.plist", "Small_Big", {"font_size"}},
    {"Market_Sorting_View", "Market_Sorting.plist", "Fruit_Vegitable", {"Store_1", "Object1", "ImageSize"}},
};

Value withMember(const Value& value, std::span<const std::string> path, const Value& member) {
    if (path.empty()) return member;
    Value changed = value;
    changed.set(path.front(), withMember(value[path.front()], path.subspan(1), member));
    return changed;
}

using VisibleSizes = AppTest;

TEST_F(VisibleSizes, ASizeThatShowsNothingOrMoreThanTheFrameMakesTheWorksheetUnavailable) {
    const Value sizes[] = {0, std::nan(""), INFINITY, -2, "large", "2 px", 10'240};
    for (const auto& [activity, list, key, path] : sizedMembers) {
        const int worksheet = worksheetOf(activity, key);
        ASSERT_NE(worksheet, 0) << activity;
        const Value sample = sampleEntry(list, key);
        const Value* member = &sample;
        for (const std::string& step : path) member = &(*member)[step];
        ASSERT_FALSE(member->isNull()) << activity << " has no such member";
        writeData(list, Dictionary{{key, sample}});
        ASSERT_FALSE(isUnavailable(worksheet)) << activity << " as it comes";
        for (const Value& size : sizes) {
            writeData(list, Dictionary{{key, withMember(sample, path, size)}});
            EXPECT_TRUE(isUnavailable(worksheet))
                << activity << " with " << path.back() << " " << size.asText();
        }
    }
}

// A picture that claims 30000 x 30000 is refused as too large, and there would be nothing to tap.
TEST_F(VisibleSizes, APictureThatTheChildTapsRefusedForItsSizeMakesTheWorksheetUnavailable) {
    const std::pair<std::string, int> pictures[] = {
        {"Ballon_1_ballon.png", worksheetOf("ballon_view", "Eyes")},
        {"Bot_view_bot_down.png", worksheetOf("boat_view", "Number_0")},
        {"Truck_Cloude.png", worksheetOf("cloud_worksheet", "body_parts_ear")},
    };
    for (const auto& [picture, worksheet] : pictures) {
        const std::string sample = files::read(picture).value();
        std::string huge = sample;
        huge.replace(16, 8, std::string_view("\x00\x00\x75\x30\x00\x00\x75\x30", 8));
        std::ofstream(ownAssets.path() / picture, std::ios::binary) << huge;
        EXPECT_TRUE(isUnavailable(worksheet)) << picture;
        std::filesystem::remove(ownAssets.path() / picture);
    }
}

}  // namespace
}  // namespace zuvo
