/*
 * Plays the seesaw counting screen by touch and reads the outcome back from the open screen. A
 * test opens a worksheet, waits for the screen to accept drags, picks a tile by whether its number
 * is right and drags it, then checks errors, the board's tilt and the sound played.
 */
#include "activities/numbers/seashow_balance.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

class Seesaw : public AppTest {
protected:
    const int eight = worksheetOf("Seashow_Balance", "Count_08");

    const Seashow_Balance& seesaw() { return screen<Seashow_Balance>(); }

    // Tiles on the board are passed over, so tile(false) finds another number once a wrong one
    // rides there. skip counts down on matching tiles only; with no match left the first tile
    // comes back, whatever its value.
    const Seashow_Balance::Tile& tile(bool right, int skip = 0) {
        for (const auto& tile : seesaw().tiles()) {
            if ((tile.value == 8) == right && !seesaw().onBoard(tile) && skip-- == 0) return tile;
        }
        return seesaw().tiles().front();
    }

    void put(const Seashow_Balance::Tile& tile, Vec2 at) {
        drag(tile.number->frameBox().centre(), at);
        wait(1.1);
    }
};

TEST_F(Seesaw, IsPlayedToTheStarsAndCountsOnlyWrongNumbers) {
    EXPECT_EQ(play(eight), 5);
    EXPECT_EQ(play(worksheetOf("Seashow_Balance", "Count_20"), 1), 4);
}

TEST_F(Seesaw, AMissCostsNothingAndAWrongNumberRidesTheBoardUntilReplaced) {
    open(eight);
    wait(3.6);
    EXPECT_EQ(seesaw().things().size(), 8);
    const auto& first = tile(false);
    put(first, {512, 650});
    EXPECT_EQ(errors(), 0);
    EXPECT_EQ(first.number->position(), first.button->position());

    put(first, seesaw().numberPlate().frameBox().centre());
    EXPECT_EQ(errors(), 1);
    EXPECT_TRUE(seesaw().onBoard(first));
    EXPECT_FLOAT_EQ(seesaw().board().rotation(),
                    static_cast<float>(BalanceCount::of(8).tiltFor(first.value)));

    // The right number pushes the wrong one off; nothing has to be lifted away first.
    put(tile(true), seesaw().numberPlate().frameBox().centre());
    EXPECT_FALSE(seesaw().onBoard(first));
    EXPECT_TRUE(seesaw().solved());
    wait(0.5);
    EXPECT_FLOAT_EQ(seesaw().board().rotation(), 0);
    EXPECT_EQ(timesPlayed("8.ogg"), 1);
}

TEST_F(Seesaw, AKeyThatCountsNothingIsRefused) {
    writeData("seaShow.plist", Dictionary{{"Count_08", Array{"Count_05"}}, {"Numbers", Array{"1.png"}}});
    EXPECT_TRUE(isUnavailable(eight));
}

}  // namespace
}  // namespace zuvo
