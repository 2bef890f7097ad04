/*
 * Reads and writes property lists and JSON and compares the results with Value trees written out
 * by hand. Both suites are aliases of Sandbox, so a test begins with its own folders and no
 * complaints. Property lists mostly pass through files, which put() places among the assets, while
 * JSON is parsed straight from strings. Damaged input must give an empty result, not half a tree.
 */
#include "engine/storage/json.h"
#include "engine/storage/property_list.h"
#include "engine/storage/sandbox.h"

namespace zuvo {
namespace {

using testing::SizeIs;

using PropertyList = Sandbox;
using Json = Sandbox;

// The sample mixes a byte order mark, a DOCTYPE, a comment between key and value, and an entity
// next to a CDATA section. The key "twice" holds 1 and then 2, and the later value is expected.
TEST_F(PropertyList, ReadsAHandWrittenFile) {
    put(assets / "list.plist",
        "\xEF\xBB\xBF"
        R"(<?xml version="1.0" encoding="UTF-8"?>
        <!DOCTYPE plist SYSTEM "PropertyList-1.0.dtd">
        <plist version="1.0"><dict>
            <key>क</key> <!-- a letter --> <string>Tom &amp; <![CDATA[<Jo>]]></string>
            <key>twice</key><integer>1</integer>
            <key>all</key><array><integer> -3 </integer><real>0.25</real><true/><string/><dict> </dict></array>
            <key>twice</key><integer>2</integer>
        </dict></plist>)");
    const Value expected =
        Dictionary{{"क", "Tom & <Jo>"}, {"twice", 2}, {"all", Array{-3, 0.25, true, "", Dictionary()}}};
    EXPECT_EQ(readPropertyList("list.plist"), expected);
}

// So that a reader that checks can refuse it, and one that does not still reads the number it begins with.
TEST_F(PropertyList, ANumberElementWithoutAFiniteNumberKeepsItsText) {
    put(assets / "list.plist",
        "<plist><array><real>nan</real><real>-inf</real><integer>large</integer><integer>7 px</integer>"
        "<real> 2.5 </real></array></plist>");
    const Value read = readPropertyList("list.plist").value();
    EXPECT_EQ(read, Value(Array{"nan", "-inf", "large", "7 px", 2.5}));
    // asInt and asFloat read the number a text begins with: "7 px" gives 7, and "nan" gives 0, not
    // a NaN.
    EXPECT_EQ(read[0].asFloat(), 0);
    EXPECT_EQ(read[3].asInt(), 7);
}

TEST_F(PropertyList, WhatIsWrittenReadsBackExactly) {
    // Text that XML easily loses: blanks alone, carriage returns, a control character, "]]>" and a
    // byte that is not UTF-8. The number 1LL << 60 does not fit in 32 bits.
    const Value value = Dictionary{{"z <&>", Array{" ", "\r\n", " a\r\n\tb\x01 ", "]]>\"'", "आम \xFF"}},
                                   {"", Dictionary{{"big", 1LL << 60}, {"third", 1.0 / 3}, {"whole", 2.0}}},
                                   {"a", Array{false, Array()}}};
    ASSERT_TRUE(writePropertyList("list.plist", value));
    EXPECT_EQ(readPropertyList((data / "list.plist").string()), value);
}

TEST_F(PropertyList, ADamagedFileGivesNothingAndOneLogLine) {
    const auto whole = formatPropertyList(Dictionary{{"Worksheet3", Dictionary{{"TotalStar", 5}}}});
    // The longest piece stops just short of the final '>', so even a text that lacks one character
    // must be refused.
    for (std::size_t length = 0; length <= whole.rfind('>'); ++length) {
        EXPECT_FALSE(parsePropertyList(whole.substr(0, length))) << length;
    }
    // The last two are well formed but too large: one nests 100,000 deep, the other holds
    // maxValues booleans plus the array around them, one value too many.
    const std::vector<std::string> texts{
        "<html><body>Not found</body></html>",
        "<plist/>",
        "<plist><dict><key>a</key></dict></plist>",
        "<plist><dict><string>a</string><true/></dict></plist>",
        "<plist><array><cheese/></array></plist>",
        "<plist>" + repeated("<array>", 100'000) + repeated("</array>", 100'000) + "</plist>",
        "<plist><array>" + repeated("<true/>", Value::maxValues) + "</array></plist>",
    };
    for (const auto& text : texts) {
        complaints.clear();
        put(assets / "list.plist", text);
        EXPECT_FALSE(readPropertyList("list.plist")) << text.substr(0, 60);
        EXPECT_THAT(complaints, SizeIs(1));
    }
}

TEST_F(Json, KeepsDocumentOrder) {
    const Value expected = Dictionary{{"z", Array{1, -0.5, true, Value()}}, {"a", Dictionary{{"b", "क"}}}};
    // The first "z" wins here, whereas in a property list the later value does.
    EXPECT_EQ(parseJson(R"({"z": [1, -0.5, true, null], "a": {"b": "\u0915"}, "z": 0})"), expected);
}

TEST_F(Json, TheReaderIgnoresLetterCaseAndConvertsNothing) {
    // The lookup of "userId" finds "UserID" with "12", because the first match wins even over an
    // exact spelling further on. A value of the wrong type gives the fallback, 2.9 is cut to 2,
    // and a number beyond int stops at 2147483647.
    const auto reply = json::read(R"({"DATA": {"UserID": "12", "userId": "13"}, "status": 1,
                                      "order": 2.9, "huge": 18446744073709551615})");
    const auto& pupil = json::member(reply, "data");
    EXPECT_EQ(json::text(pupil, "userId", "default"), "12");
    EXPECT_EQ(json::integer(pupil, "userId", -1), -1);
    EXPECT_EQ(json::text(reply, "status", "default"), "default");
    EXPECT_EQ(json::text(json::member(reply, "absent"), "url", "default"), "default");
    EXPECT_EQ(json::integer(reply, "order"), 2);
    EXPECT_EQ(json::integer(reply, "huge"), 2147483647);
}

TEST_F(Json, ADamagedTextReadsAsAnObjectWithoutMembers) {
    const std::vector<std::string> texts{"",
                                         "<html>",
                                         R"({"status": "1")",
                                         "[1e999]",
                                         repeated("[", 100'000) + repeated("]", 100'000),
                                         "[" + repeated("0,", Value::maxValues) + "0]"};
    // An empty dictionary in place of an error lets a caller go on to look up members, which then
    // give their fallbacks.
    for (const auto& text : texts) EXPECT_EQ(json::read(text), Dictionary()) << text.substr(0, 60);
    EXPECT_THAT(complaints, SizeIs(texts.size()));
}

}  // namespace
}  // namespace zuvo
