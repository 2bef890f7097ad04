/*
 * Fixes the rules by which a Value turns into numbers and text, and how lists and dictionaries
 * answer lookups. Value is lenient and takes the number a text begins with, while exactNumber
 * accepts a text only as a whole. Anything absent gives the caller's fallback.
 */
#include "engine/storage/value.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>

#include "engine/storage/numbers.h"

namespace zuvo {
namespace {

TEST(Value, ConvertsBetweenTextAndNumberWithoutOverflow) {
    struct Case {
        Value value;
        int whole;
        float real;
    };
    // Whole numbers come from the leading digits, so "1e-999" is 1 as an int but 0 as a float.
    // Results out of range stop at the limits of the type: -1e300 gives INT_MIN and -FLT_MAX.
    const std::vector<Case> cases{
        {" +15 minutes", 15, 15},
        {"-2.9", -2, -2.9F},
        {"1.0.7", 1, 1},
        {"1,5", 1, 1},
        {".5", 0, 0.5},
        {"default", 0, 0},
        {"", 0, 0},
        {"+-1", 0, 0},
        {"nan", 0, 0},
        {"inf", 0, 0},
        {"0x10", 0, 0},
        {"99999999999999999999", INT_MAX, 1e20F},
        {"-1e999", -1, -FLT_MAX},
        {"1e-999", 1, 0},
        {-1e300, INT_MIN, -FLT_MAX},
        {1LL << 40, INT_MAX, 0x1p40F},
        {true, 1, 1},
    };
    for (const auto& [value, whole, real] : cases) {
        // No case expects 7, which shows that a text without a number reads as 0 and not as the
        // fallback.
        EXPECT_EQ(value.asInt(7), whole) << value.asText();
        EXPECT_EQ(value.asFloat(7), real) << value.asText();
    }
    EXPECT_EQ(Value(27).asText(), "27");
    EXPECT_EQ(Value(0.1).asText(), "0.1");
    EXPECT_TRUE(Value("1").asBool());
    EXPECT_FALSE(Value("false").asBool(true));
}

TEST(Numbers, AnExactNumberIsTheWholeTextAndFinite) {
    // Blanks around the number are allowed, but "15 minutes", which asInt reads as 15, is no
    // number here.
    const std::pair<std::string_view, std::optional<double>> cases[] = {
        {" 2.5 ", 2.5}, {"+3", 3},    {"-0.25", -0.25}, {"1e3", 1000}, {"15 minutes", {}},
        {"", {}},       {" ", {}},    {"nan", {}},      {"inf", {}},   {"-infinity", {}},
        {"1.0.7", {}},  {"0x10", {}}, {"large", {}},    {"+-1", {}},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(exactNumber(text), number) << text;
}

TEST(Value, WhatIsAbsentReadsAsTheFallback) {
    const Value list = Dictionary{{"Eyes", Array{"a", 2}}};
    EXPECT_EQ(list["Eyes"][1].asInt(7), 2);
    EXPECT_EQ(list["Eyes"][2].asInt(7), 7);
    // Keys are matched by exact case, so "eyes" is absent, and an absent value can be indexed
    // further without a check.
    EXPECT_EQ(list["eyes"][0]["deeper"].asText("none"), "none");
    EXPECT_EQ(list["Eyes"].asText(), "");
}

TEST(Value, ADictionaryOfAnySizeKeepsItsOrderThroughChanges) {
    for (const int size : {5, 16, 100}) {
        Value records;
        for (int number = size; number > 0; --number) records.set(std::to_string(number), number);
        // Numbers go in from the largest down, so this key is the first. Setting it again must
        // replace the value and keep the place.
        records.set(std::to_string(size), "again");
        records.erase("3");

        EXPECT_EQ(records.size(), size - 1);
        EXPECT_EQ(*records.members().begin(), (Member{std::to_string(size), "again"}));
        EXPECT_FALSE(records.contains("3"));
        // These keys lie on both sides of the erased "3", so a lookup that lost its place after
        // the removal would show here.
        for (const int number : {1, 2, 4}) EXPECT_EQ(records[std::to_string(number)].asInt(), number);
    }
}

}  // namespace
}  // namespace zuvo
