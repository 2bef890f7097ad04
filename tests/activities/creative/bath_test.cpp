#include "activities/creative/bath_view.h"
#include "engine/input/input.h"
#include "support/app_test.h"
#include "support/harness/player.h"

namespace zuvo {
namespace {

class Bath : public AppTest {
protected:
    Bath() {
        open(35);  // the only bath
        wait(3);
    }
    bath_view& bath() { return screen<bath_view>(); }
    Sprite& tool(int number) { return bath().tools().tool(number); }
    void takeTurn() { players().at("bath_view").move(*this, Answer::right); }

    // Picks up the usable tool and leads it over these marks, keeping the finger down.
    Vec2 rubOver(int number, const std::vector<const Sprite*>& marks) {
        Vec2 finger = tool(number).frameBox().centre();
        input::fingerDown(finger);
        for (const Sprite* mark : marks) {
            const Vec2 next = bath().fingerFor(*mark);
            slide(finger, next, 30);
            finger = next;
        }
        return finger;
    }
};

TEST_F(Bath, TheMoveThatEndsATurnDoesNothingMore) {
    const auto& foam = bath().foam();
    std::vector<const Sprite*> others;
    for (std::size_t index = 0; index < foam.size(); ++index) {
        if (index != 4 && index != 11) others.push_back(foam[index]);
    }
    const Vec2 finger = rubOver(bath_view::shampoo, others);
    ASSERT_EQ(bath().tools().doneThisTurn(), 11);
    // Foam 5 and 12 lie side by side, and one move reaches both: the twelfth ends the turn and the pass.
    const Vec2 between = (bath().fingerFor(*foam[4]) + bath().fingerFor(*foam[11])) * 0.5;
    slide(finger, between, 200);
    input::fingerUp(between);
    EXPECT_EQ(bath().turnsDone(), 1);

    EXPECT_NE(foam[4]->visible(), foam[11]->visible());
    wait(1.2);
    EXPECT_EQ(bath().dirt(0).opacity(), 0);  // no fade that began before the end brings it back
    EXPECT_EQ(tool(bath_view::shower).opacity(), ToolSequence::usable);
    takeTurn();
    EXPECT_EQ(bath().turnsDone(), 2);
}

TEST_F(Bath, DropsTwinkleWhereTheyWerePutAndNoBubbleHidesUnderTheStand) {
    takeTurn();
    takeTurn();
    std::vector<Vec2> homes;
    for (const Sprite* drop : bath().drops()) homes.push_back(drop->position());
    for (int turn = 0; turn < 3; ++turn) takeTurn();
    ASSERT_EQ(bath().turnsDone(), 5);
    wait(40);
    for (std::size_t index = 0; index < homes.size(); ++index) {
        EXPECT_LT((bath().drops()[index]->position() - homes[index]).length(), 6) << index;
    }
    for (const Sprite* bubble : bath().soapBubbles()) EXPECT_GT(bath_view::whereMarkIs(*bubble).y, 240);
}

// The shower is held to the right of the finger and below it, over the baby, from the moment it is taken.
TEST_F(Bath, TheShowerComesToTheFingerAtOnceAndGoesHomeWhenLetGo) {
    takeTurn();
    Sprite& shower = tool(bath_view::shower);
    const int restZ = shower.z();
    const Vec2 finger = shower.frameBox().centre();
    input::fingerDown(finger);
    EXPECT_EQ(shower.position(), (finger + Vec2{280, -100}));
    slide(finger, finger + Vec2{-40, 60}, 10);
    EXPECT_EQ(shower.position(), (finger + Vec2{240, -40}));
    input::fingerUp(finger + Vec2{-40, 60});
    EXPECT_EQ(shower.position(), bath().tools().home(bath_view::shower));
    EXPECT_EQ(shower.z(), restZ);
    EXPECT_EQ(bath().tools().held(), 0);
}

TEST_F(Bath, SixTurnsInOrderEndWithFiveStars) {
    for (int number : {bath_view::shampoo, bath_view::shower, bath_view::towel, bath_view::soap,
                       bath_view::shower, bath_view::towel}) {
        EXPECT_EQ(tool(number).opacity(), ToolSequence::usable);
        for (int other = 1; other <= 4; ++other) {
            if (other != number) {
                EXPECT_EQ(tool(other).opacity(), ToolSequence::dimmed);
            }
        }
        takeTurn();
    }
    ASSERT_TRUE(playToStars(*this));
    EXPECT_EQ(stars(), 5);
}

}  // namespace
}  // namespace zuvo
