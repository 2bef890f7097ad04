/*
 * Plays the chain game, in which the pictures are counted and the number is put together from a
 * tens and an ones digit, then checked with the OK button. Digits are dragged into the slots, and
 * a check is judged only when both are filled. Several tests deal with the moments just after a
 * check, when slots are being emptied or the game is already won.
 */
#include "activities/numbers/counting_number_chain.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

using Chain = counting_number_chain;

class CountingChain : public AppTest {
protected:
    const int eight = worksheetOf("counting_number_chain", "Game_8");
    const int twentyThree = worksheetOf("counting_number_chain", "Game_23");

    const Chain& chain() { return screen<Chain>(); }

    void begin(int worksheet) {
        open(worksheet);
        wait(1.2);
    }

    void put(int digit, const Chain::Slot& slot) {
        // The list of digits is in order, so the digit is its own index. It is let go 40 units off
        // the middle of the slot.
        drag(chain().digits()[digit]->frameBox().centre(), slot.label->frameBox().centre() - Vec2{0, 40});
    }

    void answer(int tens, int ones) {
        put(tens, chain().tens());
        put(ones, chain().ones());
        tap(chain().okButton());
    }
};

TEST_F(CountingChain, IsPlayedToTheStarsAndAWrongCheckCostsOne) {
    EXPECT_EQ(play(eight), 5);
    EXPECT_EQ(play(twentyThree, 1), 4);
}

TEST_F(CountingChain, BelowTenTheTensAreNought) {
    begin(eight);
    EXPECT_EQ(chain().pictures().size(), 8);
    // Eight is answered as 0 and 8; the nought has to be put in the tens slot as well.
    answer(0, 8);
    EXPECT_TRUE(chain().answered());
    ASSERT_TRUE(waitUntil([this] { return stars() > 0; }));
    EXPECT_EQ(stars(), 5);
}

TEST_F(CountingChain, OkWaitsForBothSlotsAndAWrongCheckEmptiesBoth) {
    begin(twentyThree);
    put(2, chain().tens());
    // One slot is still empty, so this press is neither right nor wrong.
    tap(chain().okButton());
    EXPECT_EQ(errors(), 0);
    put(4, chain().ones());
    tap(chain().okButton());
    EXPECT_EQ(errors(), 1);
    // By now the wrong check has cleared the slots, the correct 2 included. The next press finds
    // only the ones filled and costs nothing.
    wait(1.1);
    EXPECT_FALSE(chain().tens().label->visible());
    put(3, chain().ones());
    tap(chain().okButton());  // the right tens are gone too
    EXPECT_EQ(errors(), 1);
    EXPECT_FALSE(chain().answered());
}

TEST_F(CountingChain, ADigitDroppedJustAfterAWrongCheckStaysInItsSlot) {
    begin(twentyThree);
    answer(2, 4);
    // Short enough that the slots are still being emptied when the 3 arrives. The clearing must
    // not hide, shrink or overwrite the new digit once it ends.
    wait(0.3);
    put(3, chain().ones());
    wait(1.0);
    EXPECT_TRUE(chain().ones().label->shown());
    EXPECT_EQ(chain().ones().label->text(), "3");
    EXPECT_EQ(chain().ones().label->scale(), 1);
}

TEST_F(CountingChain, ACheckAfterTheRightOneCostsNothing) {
    begin(twentyThree);
    answer(2, 3);
    // 55 would be a mistake for 23 chains, but the answer is already settled and five stars
    // remain.
    answer(5, 5);
    ASSERT_TRUE(waitUntil([this] { return stars() > 0; }));
    EXPECT_EQ(stars(), 5);
}

TEST_F(CountingChain, ADropOnNeitherSlotChangesNothingAndALaterDropReplaces) {
    begin(twentyThree);
    // This point lies on neither slot, so the 7 returns to its place.
    drag(chain().digits()[7]->frameBox().centre(), {500, 400});
    EXPECT_FALSE(chain().tens().filled);
    EXPECT_FALSE(chain().ones().filled);
    EXPECT_EQ(chain().digits()[7]->position(), (Vec2{767.58f, 40.55f}));
    put(7, chain().tens());
    put(2, chain().tens());
    EXPECT_EQ(chain().tens().label->text(), "2");
}

TEST_F(CountingChain, EveryDigitIsWrittenOnTheMiddleOfItsTile) {
    begin(eight);
    const auto tiles = shown("chain_Button.png");
    for (const Label* digit : chain().digits()) {
        const Rect written = digit->frameBox();
        // Pairs a digit with the tile that shares its x to within 1, because the two lists need
        // not be in the same order. The heights of their middles are then compared.
        const auto tile = std::ranges::find_if(
            tiles, [&](const Node* it) { return std::abs(it->position().x - digit->position().x) < 1; });
        ASSERT_NE(tile, tiles.end()) << digit->text();
        EXPECT_NEAR(written.centre().y, (*tile)->frameBox().centre().y, 2) << digit->text();
    }
}

TEST_F(CountingChain, TheHigherNumbersHaveTheLargerBoard) {
    // The two keys lie on either side of the change: 63 still has the normal board, and 64 has the
    // one enlarged to 1.2.
    for (const auto& [key, scale] : {std::pair{"Game_63", 1.f}, std::pair{"Game_64", 1.2f}}) {
        begin(worksheetOf("counting_number_chain", key));
        const auto boards = shown("counting_Panal.png");
        EXPECT_FLOAT_EQ(boards.front()->scaleX(), scale) << key;
    }
}

}  // namespace
}  // namespace zuvo
