/*
 * Tests the numbers offered and the tilt computed by BalanceCount, then the balance screen that
 * uses them. The screen tests drag a number to the right pan and compare the beam's rotation with
 * tiltFor(), so both parts must agree. A worksheet is found by its count, and drags start only
 * after the beam has taken its opening tilt.
 */
#include <algorithm>
#include <set>

#include "activities/numbers/balance_count.h"
#include "activities/numbers/counting_waight.h"
#include "dispatch/worksheet_table.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

TEST(BalanceCount, OffersTheCountAndFourOthersOfItsOwnRange) {
    for (const auto& [count, lowest, highest] :
         {std::tuple{1, 2, 9}, std::tuple{9, 1, 8}, std::tuple{10, 11, 20}, std::tuple{20, 10, 19}}) {
        // One draw could pass by luck, so each count is drawn 20 times. The four counts are the
        // ends of the two ranges, 1 to 9 and 10 to 20, where a wrong bound would show first.
        for (int draw = 0; draw < 20; ++draw) {
            const std::array<int, 5> options = BalanceCount::of(count).options();
            const std::set<int> distinct(options.begin(), options.end());
            EXPECT_EQ(distinct.size(), 5);
            EXPECT_EQ(std::ranges::count(options, count), 1);
            for (const int option : options) {
                if (option != count) {
                    EXPECT_TRUE(option >= lowest && option <= highest) << count << ": " << option;
                }
            }
        }
    }
    // The sign follows the option minus the count, and here the size is that difference plus 2: 6
    // against 5 gives 3, 9 against 1 gives 10, and 10 against 20 gives -12.
    EXPECT_EQ(BalanceCount::of(5).tiltFor(6), 3);
    EXPECT_EQ(BalanceCount::of(5).tiltFor(4), -3);
    EXPECT_EQ(BalanceCount::of(1).tiltFor(9), 10);
    EXPECT_EQ(BalanceCount::of(20).tiltFor(10), -12);
}

class WeightBalance : public AppTest {
protected:
    static int worksheetFor(int count) {
        for (const WorksheetEntry& entry : WorksheetTable::entries()) {
            if (entry.activity == "Counting_Waight" &&
                std::get<int>(entry.outcomes.front().front()) == count) {
                return entry.number;
            }
        }
        return 0;
    }

    const Counting_Waight& balance() { return screen<Counting_Waight>(); }

    const Label& tile(bool right, int skip = 0) {
        for (const Label* tile : balance().tiles()) {
            // The right number is fixed at 3, so this helper suits only the worksheet that counts
            // 3. The number lying in the pan is hidden and therefore passed over.
            if ((balance().numberOn(*tile) == 3) == right && tile->visible() && skip-- == 0) return *tile;
        }
        return *balance().tiles().front();
    }

    void put(const Label& tile) {
        drag(tile.frameBox().centre(), balance().rightPan().frameBox().centre());
        wait(1.1);
    }
};

TEST_F(WeightBalance, IsPlayedToTheStarsAndAMissCostsToo) {
    EXPECT_EQ(play(worksheetFor(3)), 5);
    EXPECT_EQ(play(worksheetFor(13), 2), 4);
    open(worksheetFor(3));
    wait(3.6);
    // Unlike on the seesaw, a number let go away from the pan is an error.
    drag(tile(false).frameBox().centre(), {512, 300});
    EXPECT_EQ(errors(), 1);
}

TEST_F(WeightBalance, AWrongNumberTiltsByItsDifferenceAndALaterOneReplacesIt) {
    open(worksheetFor(3));
    wait(3.6);
    // With the right pan still empty the beam leans by 14 towards the other side.
    EXPECT_FLOAT_EQ(balance().beam().rotation(), -14);
    const Label& first = tile(false);
    put(first);
    EXPECT_FLOAT_EQ(balance().beam().rotation(),
                    static_cast<float>(BalanceCount::of(3).tiltFor(balance().numberOn(first))));
    EXPECT_EQ(balance().weight().text(), first.text());
    EXPECT_FALSE(first.visible());
    // The first number is hidden while it weighs, so this picks a different one. Putting that down
    // brings the first back among the tiles.
    const Label& second = tile(false);
    put(second);
    EXPECT_TRUE(first.visible());
    EXPECT_EQ(balance().weight().text(), second.text());
    EXPECT_FLOAT_EQ(balance().beam().rotation(),
                    static_cast<float>(BalanceCount::of(3).tiltFor(balance().numberOn(second))));
    EXPECT_EQ(errors(), 2);

    put(tile(true));
    wait(0.5);
    EXPECT_TRUE(balance().solved());
    EXPECT_FLOAT_EQ(balance().beam().rotation(), 0);
    // Once the balance is solved, a further drag neither changes the weight nor adds an error.
    drag(first.frameBox().centre(), balance().rightPan().frameBox().centre());
    EXPECT_EQ(balance().weight().text(), "3");
    EXPECT_EQ(errors(), 2);
}

TEST_F(WeightBalance, NothingMovesBeforeTheBalanceHasTilted) {
    open(worksheetFor(3));
    // The other tests wait 3.6 s; at 3 s even the right number must not be taken.
    wait(3);
    drag(tile(true).frameBox().centre(), balance().rightPan().frameBox().centre());
    EXPECT_EQ(balance().weight().text(), "");
}

}  // namespace
}  // namespace zuvo
