/*
 * Plays the comparing game by dragging: first the two numbers into their count boxes, then a sign
 * into the box between. Tiles and boxes are read from the running screen for every drag, so
 * positions and spent tiles are current.
 */
#include "activities/numbers/less_then_greater_then.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

using Compare = Less_then_Greater_then;

class CompareGroups : public AppTest {
protected:
    const int sevenAndFour = worksheetOf("Less_then_Greater_then", "7_4");
    const int fourAndFour = worksheetOf("Less_then_Greater_then", "4_4");

    const Compare& game() { return screen<Compare>(); }

    void begin(int worksheet) {
        open(worksheet);
        wait(2.2);
    }

    void drop(const Compare::Tile& tile, const Compare::Box& box) {
        // Lets go 30 units off the box's centre, and then gives the tile time to settle or fly
        // back.
        drag(tile.picture->frameBox().centre(), box.picture->frameBox().centre() - Vec2{0, 30});
        wait(0.4);
    }

    // Finds an unspent tile with this value, passing over the first skip matches; skip goes down
    // only on a match. With none left it returns a sign, so the reference is still valid.
    const Compare::Tile& tile(int tag, int skip = 0) {
        for (const auto& tile : game().numbers()) {
            if (tile.value == tag && !tile.spent && skip-- == 0) return tile;
        }
        return game().signs().front();
    }
};

TEST_F(CompareGroups, IsPlayedToTheStarsAndWrongAnswersAreSilent) {
    EXPECT_EQ(play(sevenAndFour), 5);
    // Drops the sounds of the clean play, so that the search covers the play with two mistakes.
    takeSounds();
    EXPECT_EQ(play(fourAndFour, 2), 4);
    for (const std::string& sound : takeSounds())
        EXPECT_TRUE(sound != "No.ogg" && sound != "ohono.ogg") << sound;
}

TEST_F(CompareGroups, ANumberOnTheOtherBoxOrBetweenThemCostsOneAndFliesBack) {
    begin(sevenAndFour);
    drop(tile(7), game().rightBox());
    // Released between the boxes, which counts as a second error.
    drag(tile(7).picture->frameBox().centre(), {380, 400});
    wait(0.4);
    EXPECT_EQ(errors(), 2);
    EXPECT_EQ(tile(7).label->opacity(), 255);
    drop(tile(7), game().leftBox());
    drop(tile(4), game().rightBox());
    // The signs can be used only after both boxes are filled and a moment has passed.
    wait(1);
    ASSERT_TRUE(game().choosingSign());
    drop(game().signs()[0], game().leftBox());  // "<" on a count box
    EXPECT_EQ(errors(), 3);
    drop(game().signs()[1], game().signBox());
    EXPECT_TRUE(game().signBox().label->visible());
    EXPECT_EQ(game().signBox().label->text(), ">");
}

TEST_F(CompareGroups, WithEqualCountsAFilledBoxSendsTheOtherFourBack) {
    begin(fourAndFour);
    drop(tile(4), game().leftBox());
    // This is the other four, since the first is spent. Its value is right, but the box is already
    // full.
    drop(tile(4), game().leftBox());
    EXPECT_EQ(errors(), 1);
    EXPECT_FALSE(game().choosingSign());
    drop(tile(4), game().rightBox());
    wait(1);
    EXPECT_TRUE(game().choosingSign());
    EXPECT_EQ(game().signBox().label->text(), "=");
}

}  // namespace
}  // namespace zuvo
