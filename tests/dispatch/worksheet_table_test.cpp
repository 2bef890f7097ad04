/*
 * Pins the worksheet table from four sides: rows per activity and argument form, totals of draws
 * and fades, the numbers that have no row, and a sample of rows compared whole. The tests only
 * read the table, through entries() and find(), so they can run in any order. The expected figures
 * depend on one another, so a row added or removed changes the counts by activity, the total and
 * the list of gaps together.
 */
#include "dispatch/worksheet_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

namespace zuvo {
namespace {

using RowsByActivity = std::map<std::string, int>;

// clang-format off
const std::map<std::string, RowsByActivity> activitiesByForm = {
    {"key", {{"Alphabet_ColorFill", 63}, {"animal_jigso", 60}, {"ballon_view", 227}, {"Bamboo_Jump", 84},
        {"bannyhole_worksheet", 123}, {"Bird_View", 18}, {"boat_view", 31}, {"Car_Repair_Flip_Cards", 7},
        {"Car_Reparing_Jigshow", 25}, {"Car_Reparing_MatchPair", 39}, {"Car_Reparing_QueAns", 112},
        {"Cloud_Sorting_View", 20}, {"cloud_worksheet", 202}, {"Color_Fill", 244},
        {"counting_number_chain", 127}, {"DressUp", 4}, {"Fill_The_Blank", 36}, {"Flash_Card", 436},
        {"flashcard_alphabet", 110}, {"FlipCards_Pattern_1", 28}, {"football_worksheet", 160},
        {"hidden_object", 14}, {"house_Matching_Card", 4}, {"house_Matching_pair", 29},
        {"house_select_ans", 47}, {"house_squirrel_collect_object", 32}, {"Jigsaw_Puzzle", 96},
        {"Less_then_Greater_then", 10}, {"Magic_Long_Short", 46}, {"Market_Sorting_View", 11},
        {"Match_The_Shadow", 59}, {"Ocean_Boat_View", 88}, {"Question_Answer", 24}, {"road_Matching_Card", 4},
        {"road_Matching_pair", 29}, {"road_select_answer", 69}, {"Seashow_Balance", 13},
        {"sorting_pattern_2", 14}, {"squirrel_collect_object", 34}, {"SubMarine_View", 66},
        {"SwimingPoolView", 134}, {"Tijori_Jigsaw_Puzzle", 17}, {"Tijori_Matching_Card", 5},
        {"Tijori_Matching_Pair", 32}, {"Tijori_Question_Answer", 103}, {"Train_View", 35}, {"Tree_Jump", 95},
        {"wash_view", 8}}},
    {"key number", {{"Ascending_DescendingOrder", 124}, {"Baseball_View", 56}, {"Board_MissingNumber", 33},
        {"Cricket_View", 106}, {"Letter_Tracing", 727}, {"Magic_FillBlanks", 61}, {"Magic_MissingNumber", 36},
        {"Magic_OddOneOut", 19}, {"Run_And_Jump", 96}, {"TV_MissingNumber", 35}}},
    {"number", {{"counting_number_boat", 19}, {"Counting_Waight", 13}, {"house_Jigsaw_Puzzle", 26},
        {"road_Jigsaw_Puzzle", 27}, {"Tence_Once", 83}, {"Tracing_Shape_1", 5}, {"Tracing_Shape_10", 5},
        {"Tracing_Shape_11", 5}, {"Tracing_Shape_14", 5}, {"Tracing_Shape_15", 5}, {"Tracing_Shape_16", 5},
        {"Tracing_Shape_2", 5}, {"Tracing_Shape_3", 5}, {"Tracing_Shape_4", 5}, {"Tracing_Shape_6", 5},
        {"Tracing_Shape_7", 10}, {"Tracing_Shape_8", 10}, {"Tracing_Shape_9", 5}}},
    {"number key flag", {{"River_Jump_View", 78}}},
    {"list", {{"fill_blanks_1", 45}, {"fill_blanks_type_2", 6}, {"fill_blanks_type_3", 30},
        {"odd_one_out_chain", 11}, {"odd_one_out_tv", 16}, {"pattern_complete", 16}, {"select_answer", 27},
        {"sorting_pattern_1", 30}}},
    {"", {{"bath_view", 1}, {"Bhel_Maker", 1}, {"Community_Helper_DressUp", 1}}},
};
// clang-format on

std::string formOf(const Arguments& arguments) {
    // Indexed by the variant's alternative, so the names must stand in the order in which Argument
    // declares its types. A new alternative needs a name here, or the index runs past the end.
    constexpr std::array kinds{"number", "flag", "key", "list"};
    // Arguments of 6, "Banana" and false give "number key flag"; no arguments give the empty form,
    // under which bath_view is listed.
    std::string form;
    for (const auto& argument : arguments)
        form += std::string(form.empty() ? "" : " ") + kinds[argument.index()];
    return form;
}

}  // namespace

// Counts each row once, under the form of its first outcome, and holds the row's other outcomes to
// that same form. An activity whose rows came in two forms would turn up under both and fail the
// final comparison.
TEST(WorksheetTable, EveryActivityHasItsRowsAllInOneForm) {
    std::map<std::string, RowsByActivity> counted;
    for (const auto& entry : WorksheetTable::entries()) {
        // Even a row without arguments needs one outcome, an empty one; at throws if the list
        // itself is empty.
        const auto form = formOf(entry.outcomes.at(0));
        ++counted[form][entry.activity];
        for (const auto& outcome : entry.outcomes) EXPECT_EQ(formOf(outcome), form) << entry.number;
    }
    // Compares both levels of the map at once, so an activity that is missing, new or listed under
    // another form fails as surely as a wrong count.
    EXPECT_EQ(counted, activitiesByForm);
}

TEST(WorksheetTable, CountsItsDrawsAndFades) {
    const auto& entries = WorksheetTable::entries();
    // Agrees with the gaps listed in the next test: -4 to 5101 is 5106 numbers, and 34 of them
    // have no row, which leaves 5072.
    EXPECT_EQ(entries.size(), 5072u);
    EXPECT_EQ(std::ranges::count(entries, ArgumentDraw::randomInt, &WorksheetEntry::draw), 25);
    EXPECT_EQ(std::ranges::count(entries, ArgumentDraw::arc4random, &WorksheetEntry::draw), 30);
    EXPECT_EQ(std::ranges::count(entries, true, &WorksheetEntry::fade), 558);
    for (const auto& entry : entries) {
        // Holds in both directions: a row with several outcomes must say how it draws, and a row
        // that draws must have at least two to draw from.
        EXPECT_EQ(entry.outcomes.size() > 1, entry.draw != ArgumentDraw::none) << entry.number;
    }
}

TEST(WorksheetTable, FindsEveryNumberButTheGaps) {
    std::vector gaps{-4, -3, -2, -1, 0, 37, 598, 609, 615, 4806};
    // The last 24 gaps, 5078 to 5101, close the range. The list has to stay in ascending order,
    // because the loop below collects its misses in that order and vectors compare by position.
    for (int number = 5078; number <= 5101; ++number) gaps.push_back(number);

    std::vector<int> notFound;
    for (int number = -4; number <= 5101; ++number) {
        const auto* entry = WorksheetTable::find(number);
        // A row with another number counts as not found, so a search that settles for the nearest
        // row shows up as an extra gap.
        if (!entry || entry->number != number) notFound.push_back(number);
    }
    EXPECT_EQ(notFound, gaps);
}

TEST(WorksheetTable, GivesArgumentsByteForByte) {
    using enum ArgumentDraw;
    // Packs all its keys into one list argument. Without it, several keys in braces would not
    // stand for the single "list" form that select_answer takes.
    const auto keys = [](auto... key) { return Arguments{ActivityKeyList{key...}}; };
    // Each row gives number, activity, fade, draw and outcomes. The sample covers every form, both
    // kinds of draw and keys outside ASCII. Texts must match exactly: the space inside "Pencil_
    // Eraser" and the colon in the key of 4114 count, and the "29" of 4285 is a key, not a number.
    const std::vector<WorksheetEntry> expected = {
        {3, "ballon_view", false, none, {{"Eyes"}}},
        {35, "bath_view", false, none, {Arguments{}}},
        {186, "River_Jump_View", false, none, {{6, "Banana", false}}},
        {565, "house_select_ans", false, randomInt, {{"Game_1"}, {"Game_2"}, {"Game_3"}, {"Game_4"}}},
        {1151, "Letter_Tracing", false, none, {{"CAPITAL_L", 3}}},
        {2001, "ballon_view", false, none, {{"Hindi_\u0910"}}},
        {2002, "Tree_Jump", false, none, {{"HINDI_\u090E"}}},
        {2140, "counting_number_boat", false, randomInt, {{1}, {2}, {5}, {6}, {9}}},
        {2333, "Tence_Once", false, arc4random, {{10}, {11}, {12}, {13}, {14}, {15}}},
        {2483, "select_answer", true, none, {keys("near_far")}},
        {3255,
         "select_answer",
         true,
         none,
         {keys("Lock_Key", "Shoes_Socks", "Bat_Ball", "Pencil_ Eraser", "Brush_Toothpaste")}},
        {4000, "Letter_Tracing", false, none, {{"SMALL_Y", 1}}},
        {4015, "River_Jump_View", true, none, {{5, "B", true}}},
        {4114, "Letter_Tracing", false, none, {{"HINDI_अ:", 3}}},
        {4135, "Flash_Card", false, none, {{"FC_HINDI_धध"}}},
        {4285, "River_Jump_View", false, none, {{2, "29", false}}},
        {4493, "Letter_Tracing", false, none, {{"HINDI_ज्ञ", 3}}},
        {4641, "Run_And_Jump", false, none, {{"NUMBER_NAME_100", 5}}},
        {4918, "house_select_ans", false, none, {{"number_100"}}},
    };
    for (const auto& row : expected) {
        const auto* entry = WorksheetTable::find(row.number);
        // The pointer is tested first, so a row that is not found fails with its number instead of
        // being dereferenced.
        EXPECT_TRUE(entry && *entry == row) << row.number;
    }
}

}  // namespace zuvo
