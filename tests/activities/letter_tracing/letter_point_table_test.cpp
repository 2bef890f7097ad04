/*
 * Checks the stored point tables directly, before any offset is applied: the order of the stroke
 * marks, the area the dots lie in and the distance from one dot to the next. The helpers take a
 * span of tables, so one check serves several scripts, and they name the table and dot that fail.
 */
#include "activities/letter_tracing/letter_point_table.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace zuvo {
namespace {

using Tables = std::span<const LetterPointTable>;

// Looks at the inner marks alone, since the first and last do not separate two strokes. The table
// must have at least two marks, or the search range would run backwards.
bool beginsStroke(const LetterPointTable& table, int dot) {
    const auto& marks = table.strokeMarks;
    return std::find(marks.begin() + 1, marks.end() - 1, dot) != marks.end() - 1;
}

// Within strokes, as "key dot".
std::vector<std::string> stepsWiderThan(float limit, Tables tables) {
    std::vector<std::string> steps;
    for (const auto& table : tables) {
        for (int dot = 1; dot <= table.lastDot(); ++dot) {
            // Measured from the dot before, so the loop starts at 1. A wide step into a dot that
            // begins a stroke is a lifted pen and is not reported.
            const float step = (table.dotPositions[dot] - table.dotPositions[dot - 1]).length();
            if (step > limit && !beginsStroke(table, dot))
                steps.push_back(table.key + " " + std::to_string(dot));
        }
    }
    return steps;
}

void expectWithin(Rect bounds, Tables tables) {
    for (const auto& table : tables) {
        for (const Vec2 dot : table.dotPositions) {
            EXPECT_TRUE(bounds.contains(dot)) << table.key << " at " << dot.x << "," << dot.y;
        }
    }
}

TEST(LetterPointTable, MarksRiseFromOneToTheLastDot) {
    // The table for 0 is left out because its one mark is 1 while its last dot is 40. It is
    // checked by itself below.
    for (const Tables tables : {digitTables().subspan(1), englishTables(), hindiTables()}) {
        for (const auto& table : tables) {
            SCOPED_TRACE(table.key);
            EXPECT_EQ(table.strokeMarks.front(), 1);
            EXPECT_EQ(table.strokeMarks.back(), table.lastDot());
            EXPECT_TRUE(std::ranges::is_sorted(table.strokeMarks));
        }
    }
    EXPECT_THAT(digitTables()[0].strokeMarks, testing::ElementsAre(1));
    EXPECT_EQ(digitTables()[0].lastDot(), 40);
}

TEST(LetterPointTable, DotsKeepWithinTheirScriptsBounds) {
    ASSERT_EQ(hindiTables().size(), 47);
    expectWithin(Rect::between({323, 215}, {700, 551}), englishTables().first(26));
    expectWithin(Rect::between({338, 232}, {685, 534}), englishTables().last(26));
    expectWithin(Rect::between({334, 235}, {693, 556}), hindiTables());
}

TEST(LetterPointTable, AStrokeHasNoGapsButWhereThePenLifts) {
    EXPECT_THAT(stepsWiderThan(42, englishTables()), testing::IsEmpty());
    // The match is exact: a new gap fails the test, and so does one of these five disappearing.
    EXPECT_THAT(stepsWiderThan(35, hindiTables()),
                testing::ElementsAre("HINDI_ज 26", "HINDI_स 27", "HINDI_आ 58", "HINDI_ऊ 13", "HINDI_ऋ 51"));
}

}  // namespace
}  // namespace zuvo
