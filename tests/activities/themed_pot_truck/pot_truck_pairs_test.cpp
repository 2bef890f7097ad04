/*
 * Draws lines between the circles of matching items in the pot and at the truck, and checks when
 * the board hears, how near a line must end and what a miss costs. The fixture serves both
 * screens: a flag chooses whose game the circle helpers read, so a truck test clears it first.
 * Tests that depend on exact words or sizes write a three-pair record before opening the
 * worksheet.
 */
#include "activities/themed_pot_truck/Car_Reparing_MatchPair.h"
#include "activities/themed_pot_truck/Tijori_Matching_Pair.h"
#include "engine/text/label.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

// Three pairs of words, "LABELa" with "LABELA" and so on, and the numbers that end the record.
Value threePairs(const std::vector<int>& numbers) {
    // The left column comes first, then the right one in the same order, so the words of a pair
    // stand three places apart: "LABELa" at 0 and "LABELA" at 3.
    Array record{"LABELa", "LABELb", "LABELc", "LABELA", "LABELB", "LABELC"};
    for (const int number : numbers) record.push_back(number);
    return record;
}

class PotTruckPairs : public AppTest {
protected:
    const int pot = worksheetOf("Tijori_Matching_Pair", "Game_13");
    const int truck = worksheetOf("Car_Reparing_MatchPair", "Game_13");
    static constexpr Seconds truckBoardStands = 11.5;

    const Tijori_Matching_Pair& potScreen() { return screen<Tijori_Matching_Pair>(); }
    // Must be set to false before a truck test calls game(), left() or right(), which would
    // otherwise ask for the pot's screen.
    bool inThePot = true;
    const PairMatchGame& game() {
        return inThePot ? potScreen().game() : screen<Car_Reparing_MatchPair>().game();
    }
    Vec2 left(int pair) { return game().pairs().at(pair).left.circle->position(); }
    Vec2 right(int pair) { return game().pairs().at(pair).right.circle->position(); }

    void openThePot() {
        tap(potScreen().frame().pot());
        wait(1.1);
        tap(potScreen().frame().popupPot());
    }
};

TEST_F(PotTruckPairs, WrongLinesCostStarsInThePotAndInTheWorkshop) {
    EXPECT_EQ(play(pot, 3), 3);
    EXPECT_EQ(play(truck, 3), 3);
}

TEST_F(PotTruckPairs, ThePotShowsTheFirstLineThenEachPairFillsItsShareOfTheBar) {
    writeData("tijori_MatchPair.plist", Dictionary{{"Game_13", threePairs({85, 85, 40})}});
    open(pot);
    wait(1);
    openThePot();
    // The demonstration ends about 4 s after the second tap: a drag at 3.9 s joins nothing, and at
    // 4.1 s the board hears.
    wait(3.9);  // the hand draws the first line, and nothing may be touched
    drag(left(1), right(1));
    EXPECT_FALSE(game().pairs().at(1).joined);
    wait(0.2);
    tap(left(0));  // a bare tap is judged where it is, not where the demonstration left its marker
    EXPECT_EQ(game().matchedCount(), 0);
    EXPECT_EQ(errors(), 1);

    const ProgressBar& bar = potScreen().frame().bar();
    for (const int pair : {2, 0}) {
        drag(left(pair), right(pair));
        wait(0.7);
    }
    // Two pairs of three are 66.67 percent, and the bar shows 66: the fraction is dropped, not
    // rounded.
    EXPECT_EQ(bar.percentage(), 66);
    // Drawn from right to left, to show that a line may start in either column.
    drag(right(1), left(1));
    wait(0.7);
    EXPECT_EQ(bar.percentage(), 100);
    wait(4.4);
    EXPECT_EQ(potScreen().frame().chocolates(), 400);
    EXPECT_EQ(errors(), 1);
}

TEST_F(PotTruckPairs, TheTrucksRecordEndsInTwoSizesWhichAreItsColumnsFontSizes) {
    writeData("carReparing_Puzzle.plist", Dictionary{{"Game_13", threePairs({60, 30})}});
    inThePot = false;
    open(truck);
    ASSERT_EQ(game().pairs().size(), 3u);
    for (std::size_t pair = 0; pair < 3; ++pair) {
        const auto& [leftItem, rightItem, joined] = game().pairs()[pair];
        // Pair 0 must have "A" on its right, pair 1 "B" and pair 2 "C".
        EXPECT_EQ(rightItem.word->text(), std::string(1, static_cast<char>('A' + pair)));
        EXPECT_EQ(leftItem.word->fontSize(), 60);
        EXPECT_EQ(rightItem.word->fontSize(), 30);
    }
}

TEST_F(PotTruckPairs, TheTrucksBoardWaitsForTheBreakdownAndItsCircleMarkerSetsHowNearALineMustEnd) {
    inThePot = false;
    open(truck);
    wait(truckBoardStands - 1);
    drag(left(0), right(0));
    EXPECT_EQ(game().matchedCount(), 0);
    wait(1);
    drag(left(0), right(0) + Vec2{70, 0});  // the marker, twice a circle, misses the partner
    EXPECT_EQ(errors(), 1);
    // The end lies about 85 from the partner in a straight line, farther than the 70 that missed,
    // yet it joins: the marker's reach is measured along each axis.
    drag(left(0), right(0) + Vec2{60, -60});
    EXPECT_TRUE(game().pairs().at(0).joined);
    // A tap that draws no line is judged too, and costs an error as in the pot.
    tap(left(1));
    EXPECT_EQ(errors(), 2);
}

}  // namespace
}  // namespace zuvo
