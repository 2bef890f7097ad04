/*
 * Turns key strings into layouts and checks the mode, slots, dots, labels and stroke marks that
 * come out. A sweep over the worksheet table's own keys asks just for a layout inside the frame,
 * while the other tests pin single keys to exact numbers. Dots are indexed from 0 across a whole
 * key, so a later digit's dots and marks are shifted by what stands before it.
 */
#include "activities/letter_tracing/character_layout.h"

#include <gmock/gmock.h>

#include <set>

#include "dispatch/worksheet_table.h"

namespace zuvo {
namespace {

using testing::ElementsAre;
using Mode = CharacterLayout::Mode;

CharacterLayout layoutOf(std::string_view key) {
    // For keys that must exist. A test that expects a refusal calls fromKey itself and looks at
    // the result.
    return CharacterLayout::fromKey(key).value();
}

// The key is the first argument of an outcome. Several outcomes may name the same key, and the set
// keeps one of each.
std::set<std::string> worksheetKeys() {
    std::set<std::string> keys;
    for (const auto& entry : WorksheetTable::entries()) {
        if (entry.activity != "Letter_Tracing") continue;
        for (const auto& arguments : entry.outcomes) keys.insert(std::get<ActivityKey>(arguments.front()));
    }
    return keys;
}

TEST(CharacterLayout, EveryWorksheetsKeyIsLaidOutWithinTheFrame) {
    const auto keys = worksheetKeys();
    // Without this count an empty set would let the loop below pass with nothing checked.
    EXPECT_EQ(keys.size(), 199);
    for (const auto& key : keys) {
        SCOPED_TRACE(key);
        const auto layout = CharacterLayout::fromKey(key);
        // Stops at the first key without a layout, because the lines below dereference it.
        ASSERT_TRUE(layout);
        EXPECT_LE(layout->labelPositions().size(), 14);
        for (const Vec2 dot : layout->dotPositions()) EXPECT_TRUE(frame::box.contains(dot));
    }
}

TEST(CharacterLayout, AKeyChoosesTheCharacterAndMovesItsDotsAndLabels) {
    // Character numbers run on from capitals to small letters, so Z is 26 and SMALL_A is 27. A
    // digit stands for itself, and Hindi counts from 1 again.
    const struct {
        const char* key;
        Mode mode;
        int whichCharacter;
        Vec2 offset, firstDot, firstLabel;
    } cases[] = {
        {"CAPITAL_A", Mode::capitalLetter, 1, {0, 92}, {515, 638}, {503, 626}},
        {"CAPITAL_Z", Mode::capitalLetter, 26, {0, 88}, {408, 635}, {406, 634}},
        {"SMALL_A", Mode::smallLetter, 27, {0, 0}, {570, 404}, {579, 402}},
        {"NUMBER_7", Mode::number, 7, {0, 0}, {395, 547}, {402, 549}},
        {"HINDI_क", Mode::hindiLetter, 1, {0, 0}, {515, 493}, {517, 501}},
        {"HINDI_क्ष", Mode::hindiLetter, 32, {0, 0}, {562, 424}, {566, 420}},
        {"HINDI_अ:", Mode::hindiLetter, 46, {0, 0}, {414, 463}, {420, 464}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.key);
        const auto layout = layoutOf(expected.key);
        EXPECT_EQ(layout.mode(), expected.mode);
        EXPECT_THAT(layout.slots(),
                    ElementsAre(testing::FieldsAre(expected.whichCharacter, expected.offset)));
        EXPECT_EQ(layout.dotPositions().front(), expected.firstDot);
        EXPECT_EQ(layout.labelPositions().front(), expected.firstLabel);
    }
}

TEST(CharacterLayout, TheSecondDigitCarriesOnFromTheFirst) {
    const auto twelve = layoutOf("NUMBER_12");
    // The 1 fills dots 0 to 41, so the 2 begins at dot 42, and that index is also its first mark.
    EXPECT_THAT(twelve.strokeMarks(), ElementsAre(1, 8, 26, 41, 42, 74, 84));
    EXPECT_EQ(twelve.lastDot(), 85);
    // Two digits stand 140 to either side of the middle: 637 becomes 497 for the last dot of the
    // 1, and 401 becomes 541 for the first dot of the 2.
    EXPECT_EQ(twelve.dotPositions()[41], Vec2(637 - 140, 217));
    EXPECT_EQ(twelve.dotPositions()[42], Vec2(401 + 140, 508));

    EXPECT_THAT(layoutOf("NUMBER_91").labelPositions(),
                ElementsAre(Vec2(426, 384), Vec2(535, 502), Vec2(655, 547), Vec2(540, 221)));
}

TEST(CharacterLayout, AHundredIsThreeDigits) {
    using testing::FieldsAre;
    const auto hundred = layoutOf("NUMBER_100");
    EXPECT_THAT(hundred.slots(), ElementsAre(FieldsAre(1, Vec2(-280, 0)), FieldsAre(0, Vec2(0, 0)),
                                             FieldsAre(0, Vec2(280, 0))));
    // A 0 has 41 dots and a single mark. The zeros therefore begin at 42 and 42 + 41 = 83, and the
    // last dot is 83 + 40 = 123.
    EXPECT_THAT(hundred.strokeMarks(), ElementsAre(1, 8, 26, 41, 42, 83));
    EXPECT_EQ(hundred.lastDot(), 123);
}

TEST(CharacterLayout, AnUnknownKeyGivesNothing) {
    // Bare prefixes, a small letter after SMALL_ and numbers outside the range are refused. The
    // last key ends in the visarga sign, whereas the accepted key for that letter ends in a plain
    // colon.
    for (const char* key :
         {"", "Eyes", "CAPITAL_", "SMALL_a", "NUMBER_", "NUMBER_-1", "NUMBER_1000", "HINDI_ङ", "HINDI_अः"}) {
        EXPECT_FALSE(CharacterLayout::fromKey(key)) << key;
    }
}

}  // namespace
}  // namespace zuvo
