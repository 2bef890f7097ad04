// The sizes of what the child must touch or read. One that shows nothing, or more than the frame holds,
// makes the worksheet unavailable, where it would otherwise open a game that can never end.
#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <span>

#include "engine/render/image.h"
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
    // The answers that the child chooses among, and the target that says which: pictures and words.
    {"ballon_view", "ballon_pop.plist", "Eyes", {"scale", "0"}},
    {"ballon_view", "ballon_pop.plist", "Eyes", {"Final_ans", "1"}},
    {"ballon_view", "ballon_pop.plist", "capital_later_A", {"scale", "0"}},
    {"boat_view", "boatview.plist", "Number_0", {"scale", "0"}},
    {"football_worksheet", "football_pop.plist", "Ears", {"scale", "0"}},
    {"select_answer", "select_ans.plist", "Wet_Dry", {"left_image_data", "scale"}},
    {"Bird_View", "Bird_View.plist", "Mango", {"ImageInfo", "Image2", "ImageSize"}},
    {"squirrel_collect_object", "squirrle_pop.plist", "capital_later_D", {"Final_ans", "1"}},
    {"bannyhole_worksheet", "banny_hole.plist", "capital_later_B", {"Final_ans", "imagescale"}},
    {"cloud_worksheet", "cloude_data.plist", "body_parts_ear", {"scale", "0"}},
    {"Bamboo_Jump", "Bamboo_jump.plist", "NUMBER_2", {"Target", "Scale"}},
    {"Baseball_View", "baseBall_view.plist", "C", {"Font_Size_1"}},
    {"road_select_answer", "road_QueAns.plist", "Game_29", {"Answer", "Option1", "Label", "LabelSize"}},
    {"Question_Answer", "Question_Answer.plist", "Count_1", {"Answer", "Option1", "Size"}},
    {"select_answer", "select_ans.plist", "Wet_Dry", {"font_size"}},
    // The things that the child finds, drags or counts.
    {"hidden_object", "hiddenobject.plist", "Game_1", {"use_image", "use_image_scale1"}},
    {"animal_jigso", "animal_type.plist", "COCKROACH", {"Animal_List", "name_1", "Scale"}},
    {"Ocean_Boat_View", "Ocean_Boat.plist", "Game_17", {"ImageInfo", "Image1", "ImageSize"}},
    {"Train_View", "TrainView.plist", "Game_32", {"ImageData", "Object1", "ImageSize"}},
    {"counting_number_chain", "counting_chain.plist", "Game_17", {"ScaleSizeX"}},
    {"Less_then_Greater_then", "Less_Then_Greater_Then.plist", "7_4", {"Left_Data", "Image_Size"}},
};

// A step into an array is the item's number.
Value withMember(const Value& value, std::span<const std::string> path, const Value& member) {
    if (path.empty()) return member;
    if (value.isArray()) {
        const std::size_t index = std::stoul(path.front());
        Array items;
        for (const Value& item : value.items()) items.push_back(item);
        items.at(index) = withMember(value[index], path.subspan(1), member);
        return items;
    }
    Value changed = value;
    changed.set(path.front(), withMember(value[path.front()], path.subspan(1), member));
    return changed;
}

// The sample's PNG, its header claiming 30000 x 30000.
std::string claimingHugeSize(const std::string& picture) {
    std::string huge = files::read(picture).value();
    return huge.replace(16, 8, std::string_view("\x00\x00\x75\x30\x00\x00\x75\x30", 8));
}

class VisibleSizes : public AppTest {
protected:
    // Whether the worksheet of the member's entry is refused with the member set to `size`.
    bool isUnavailableWith(const SizedMember& sized, const Value& size) {
        const Value sample = sampleEntry(sized.list, sized.key);
        writeData(sized.list, Dictionary{{sized.key, withMember(sample, sized.path, size)}});
        return isUnavailable(worksheetOf(sized.activity, sized.key));
    }
};

TEST_F(VisibleSizes, ASizeThatShowsNothingOrMoreThanTheFrameMakesTheWorksheetUnavailable) {
    const Value sizes[] = {0, -0.0, 1e-9, std::nan(""), INFINITY, -2, "large", "2 px", 10'240};
    for (const auto& [activity, list, key, path] : sizedMembers) {
        const int worksheet = worksheetOf(activity, key);
        ASSERT_NE(worksheet, 0) << activity;
        const Value sample = sampleEntry(list, key);
        const Value* member = &sample;
        for (const std::string& step : path) {
            member = member->isArray() ? &(*member)[std::stoul(step)] : &(*member)[step];
        }
        ASSERT_FALSE(member->isNull()) << activity << " has no such member";
        writeData(list, Dictionary{{key, sample}});
        ASSERT_FALSE(isUnavailable(worksheet)) << activity << " as it comes";
        for (const Value& size : sizes) {
            EXPECT_TRUE(isUnavailableWith({activity, list, key, path}, size))
                << activity << " with " << fmt::format("{}", fmt::join(path, " > ")) << " " << size.asText();
        }
    }
}

// What the child must see or touch is drawn at least 12 units across: a thing of 400 x 400 at scale 0.03, or
// mirrored at -0.03, a word written at 90 at scale 0.133, a font of 12, a market thing fitted into 12 units.
// A little smaller and the worksheet is not available; a little larger and it opens.
TEST_F(VisibleSizes, WhatWouldBeDrawnLessThanTwelveUnitsAcrossMakesTheWorksheetUnavailable) {
    const std::pair<SizedMember, double> smallest[] = {
        {{"ballon_view", "ballon_pop.plist", "Eyes", {"scale", "0"}}, 12.0 / 400},
        {{"Tree_Jump", "tree_jump.plist", "PHONICS_SW_THANK_YOU", {"Row_1", "Object_1", "Scale_X"}},
         12.0 / 90},
        {{"Magic_Long_Short", "magic_long_short.plist", "Small_Big", {"font_size"}}, 12},
        {{"Match_The_Shadow", "MatchShedow.plist", "Game_10", {"ImageData", "MainImgName", "iteam1", "1"}},
         -12.0 / 400},
        {{"Market_Sorting_View",
          "Market_Sorting.plist",
          "Fruit_Vegitable",
          {"Store_1", "Object1", "ImageSize"}},
         12},
    };
    for (const auto& [member, size] : smallest) {
        EXPECT_TRUE(isUnavailableWith(member, size * 0.95)) << member.activity << " at " << size * 0.95;
        EXPECT_FALSE(isUnavailableWith(member, size * 1.05)) << member.activity << " at " << size * 1.05;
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
        const std::string huge = claimingHugeSize(picture);
        std::ofstream(ownAssets.path() / picture, std::ios::binary) << huge;
        EXPECT_TRUE(isUnavailable(worksheet)) << picture;
        std::filesystem::remove(ownAssets.path() / picture);
    }
}

// Drawn at its scale, a picture that the child taps must fit into the frame: a balloon of 1024 x 1024 would
// be drawn larger than the sky it rises through, and a cloud of 900 x 600 is so at the cloud's scale.
TEST_F(VisibleSizes, APictureThatTheChildTapsLargerThanTheFrameMakesTheWorksheetUnavailable) {
    struct Case {
        std::string picture;
        int worksheet;
        int width;
        int height;
    };
    const Case cases[] = {
        {"Ballon_1_ballon.png", worksheetOf("ballon_view", "Eyes"), 1024, 1024},
        {"Ballon_1_ballon.png", worksheetOf("ballon_view", "select_big_ballon"), 4096, 600},
        {"Bot_view_bot_down.png", worksheetOf("boat_view", "Number_0"), 1100, 700},
        {"Truck_Cloude.png", worksheetOf("cloud_worksheet", "body_parts_ear"), 900, 600},
    };
    for (const auto& [picture, worksheet, width, height] : cases) {
        const Image large{width, height, std::vector(static_cast<std::size_t>(width * height), colours::red)};
        ASSERT_TRUE(large.savePng(ownAssets.path() / picture));
        EXPECT_TRUE(isUnavailable(worksheet)) << picture << " of " << width << " x " << height;
        std::filesystem::remove(ownAssets.path() / picture);
    }
}

// A picture among the answers that is cut short, or refused for the size that it claims, counts as missing
// as one that is not there; the child must see it to choose, so the worksheet is not available.
TEST_F(VisibleSizes, AnAnswerPictureThatCannotBeShownIsMissingAndMakesTheWorksheetUnavailable) {
    const std::pair<std::string, int> answers[] = {
        {"rimmed_eyes.png", worksheetOf("ballon_view", "Eyes")},
        {"thing_ear-medium_400.png", worksheetOf("football_worksheet", "Ears")},
        {"thing__9194d9ec_400.png", worksheetOf("select_answer", "Wet_Dry")},
        {"thing_cherries_400.png", worksheetOf("Bird_View", "Mango")},
    };
    for (const auto& [picture, worksheet] : answers) {
        const std::string sample = files::read(picture).value();
        for (const std::string& damaged : {sample.substr(0, sample.size() / 2), claimingHugeSize(picture)}) {
            std::ofstream(ownAssets.path() / picture, std::ios::binary) << damaged;
            EXPECT_TRUE(isUnavailable(worksheet)) << picture;
            EXPECT_THAT(files::missing(), testing::Contains(picture));
            std::filesystem::remove(ownAssets.path() / picture);
        }
    }
}

}  // namespace
}  // namespace zuvo
