#include "activities/creative/family_tree.h"
#include "engine/input/input.h"
#include "support/app_test.h"
#include "support/harness/player.h"

namespace zuvo {
namespace {

class FamilyTree : public AppTest {
protected:
    FamilyTree() {
        openClass("family_tree", {});
        wait(1);
    }
    family_tree& tree() { return screen<family_tree>(); }
    void carry(int number, int frame) {
        drag(tree().picture(number).frameBox().centre(), tree().place(frame).frameBox().centre(), 30);
    }
};

TEST_F(FamilyTree, APictureStaysOnlyInItsOwnFrameAndAWrongDropCostsOne) {
    const Vec2 home = tree().picture(2).position();
    carry(2, 5);  // the other grandmother's frame
    EXPECT_FALSE(tree().placed(2));
    EXPECT_EQ(tree().picture(2).position(), home);
    EXPECT_EQ(errors(), 1);
    EXPECT_EQ(timesPlayed("ohono.ogg"), 1);

    carry(2, 2);
    EXPECT_TRUE(tree().placed(2));
    EXPECT_EQ(tree().picture(2).position(), tree().place(2).position());
    EXPECT_FLOAT_EQ(tree().picture(2).scale(), 1);
    carry(2, 5);  // a placed picture stays
    EXPECT_EQ(tree().picture(2).position(), tree().place(2).position());
    EXPECT_EQ(errors(), 1);
}

TEST_F(FamilyTree, TheLastPictureEndsItOnceAtTheTimeOfTheFirstPendingCheck) {
    for (int number = 1; number <= 8; ++number) carry(number, number);
    wait(0.3);  // the eighth's check is still to come
    carry(9, 9);
    wait(0.35);
    EXPECT_TRUE(tree().finished());
    ASSERT_TRUE(playToStars(*this));
    EXPECT_EQ(stars(), 5);
}

// The check 0.6 s after the ninth drop completes the worksheet at once, in that frame; the
// star screen follows two seconds later.
TEST_F(FamilyTree, TheCompletionComesSixTenthsOfASecondAfterTheNinthDropToTheFrame) {
    for (int number = 1; number <= 8; ++number) carry(number, number);
    wait(0.7);
    carry(9, 9);
    const Seconds dropped = now();
    ASSERT_TRUE(waitUntil([&] { return !input::enabled(); }, 2));
    EXPECT_NEAR(now() - dropped, 0.6, 0.005);
    ASSERT_TRUE(waitUntil([&] { return stars() > 0; }, 5));
    EXPECT_NEAR(now() - dropped, 2.6, 0.005);
}

}  // namespace
}  // namespace zuvo
