/*
 * Tests building a number from tens and ones: the column buttons add blocks, the markers take the
 * top one away, and Ok checks the build. Input is off until a demonstration with the number 23 has
 * ended, so begin() waits it out before a test touches anything. The tests then read the column
 * sizes, the markers and the error count from the open screen.
 */
#include "activities/numbers/tence_once.h"
#include "dispatch/worksheet_table.h"
#include "engine/input/input.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

class TensAndOnes : public AppTest {
protected:
    static int worksheetFor(int number) {
        for (const WorksheetEntry& entry : WorksheetTable::entries()) {
            // The activity and draw are compared first, so the outcome is read as an int only for
            // rows of this game with a fixed number; std::get throws on another type. Without a
            // matching row the result is 0.
            if (entry.activity == "Tence_Once" && entry.draw == ArgumentDraw::none &&
                std::get<int>(entry.outcomes.front().front()) == number) {
                return entry.number;
            }
        }
        return 0;
    }

    const Tence_Once& game() { return screen<Tence_Once>(); }
    int tens() { return static_cast<int>(game().tens().items.size()); }
    int ones() { return static_cast<int>(game().ones().items.size()); }

    void begin(int number) {
        open(worksheetFor(number));
        wait(11);
    }

    void press(const Node& node, int times = 1) {
        for (int time = 0; time < times; ++time) {
            // The pause after each tap lets the block and its marker arrive. A test that needs to
            // catch them on their way must tap directly instead.
            tap(node);
            wait(0.4);
        }
    }
};

TEST_F(TensAndOnes, IsPlayedToTheStarsAndAWrongCheckCostsOne) {
    EXPECT_EQ(play(worksheetFor(23)), 5);
    EXPECT_EQ(play(worksheetFor(57), 1), 4);
}

TEST_F(TensAndOnes, NothingAnswersDuringTheDemonstration) {
    open(worksheetFor(57));
    wait(5);
    EXPECT_FALSE(input::enabled());
    EXPECT_EQ(game().targetLabel().text(), "23");
    wait(6);
    EXPECT_TRUE(input::enabled());
    EXPECT_EQ(game().targetLabel().text(), "57");
}

TEST_F(TensAndOnes, AHundredIsTenTensAndTheColumnsStopAtTenAndNine) {
    begin(100);
    // The tenth press is ignored, since a column of ones holds nine at most. The tens hold ten,
    // which is how 100 can be built as 10 tens and 0 ones.
    press(*game().ones().button, 10);
    EXPECT_EQ(ones(), 9);
    press(*game().ones().marker, 9);
    EXPECT_EQ(ones(), 0);
    EXPECT_FALSE(game().ones().marker->shown());
    press(*game().tens().button, 11);
    EXPECT_EQ(tens(), 10);
    press(game().checkButton());
    EXPECT_TRUE(game().answered());
    ASSERT_TRUE(waitUntil([this] { return stars() > 0; }));
    EXPECT_EQ(stars(), 5);
}

TEST_F(TensAndOnes, OkWaitsForABlockAndAWrongBuildFallsAway) {
    begin(23);
    // Before the first block Ok does nothing and costs nothing. Three tens make 30, not 23, so the
    // next check is an error and empties the columns.
    press(game().checkButton());
    EXPECT_EQ(errors(), 0);
    press(*game().tens().button, 3);
    press(game().checkButton());
    EXPECT_EQ(errors(), 1);
    EXPECT_EQ(tens(), 0);
    EXPECT_EQ(game().checkButton().opacity(), Tence_Once::inactive);
    wait(2);
    press(game().checkButton());  // on empty columns, once Ok is back
    EXPECT_EQ(errors(), 2);
}

TEST_F(TensAndOnes, TheMarkerTakesTheTopAwayAndHidesWithTheLast) {
    begin(23);
    press(*game().tens().button, 2);
    const Vec2 second = game().tens().marker->position();
    press(*game().tens().marker);
    EXPECT_EQ(tens(), 1);
    EXPECT_LT(game().tens().marker->position().y, second.y);
    press(*game().tens().marker);
    EXPECT_EQ(tens(), 0);
    EXPECT_FALSE(game().tens().marker->shown());
    press(*game().tens().button);
    EXPECT_TRUE(game().tens().marker->shown());
    EXPECT_GT(game().tens().marker->position().y, 139);
}

TEST_F(TensAndOnes, AWrongCheckWhileAMarkerRisesLeavesItHidden) {
    begin(23);
    press(*game().ones().button);
    tap(*game().ones().button);
    // At 0.1 s the second block's marker is still rising when the wrong check clears the column.
    // The rise must not bring the marker or its letter back over an empty column afterwards.
    wait(0.1);  // its marker is still on its way up
    press(game().checkButton());
    wait(1);
    EXPECT_FALSE(game().ones().marker->shown());
    EXPECT_FALSE(game().ones().letter->shown());
    EXPECT_EQ(ones(), 0);
    EXPECT_EQ(errors(), 1);
}

TEST_F(TensAndOnes, AfterTheRightBuildNothingMoreIsTaken) {
    begin(23);
    press(*game().tens().button, 2);
    press(*game().ones().button, 3);
    press(game().checkButton());
    press(*game().ones().button);
    EXPECT_EQ(ones(), 0);  // dropped out of the picture with the celebration
    EXPECT_EQ(errors(), 0);
}

}  // namespace
}  // namespace zuvo
