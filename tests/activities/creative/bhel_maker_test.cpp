/*
 * Plays the one worksheet in which ingredients go into a dish in a fixed order and are then
 * stirred together. Single drags check the rules of a turn, and the harness player takes the game
 * to its end.
 */
#include "activities/creative/bhel_maker.h"
#include "engine/input/input.h"
#include "support/app_test.h"
#include "support/harness/player.h"

namespace zuvo {
namespace {

class BhelMaker : public AppTest {
protected:
    BhelMaker() {
        open(569);  // the only one
        wait(8.1);  // the character walks in first
    }
    Bhel_Maker& maker() { return screen<Bhel_Maker>(); }
    Vec2 overTheDish() { return maker().dropZone().frameBox().centre(); }
};

TEST_F(BhelMaker, OnlyTheNextIngredientMovesAndItGoesInBeforeTheFingerLifts) {
    const Vec2 onion = maker().item(2).frameBox().centre();
    // It is still the turn of item 1, so item 2 must not follow the finger.
    drag(onion, overTheDish(), 20);
    EXPECT_EQ(maker().item(2).frameBox().centre(), onion);

    const Vec2 tomato = maker().item(1).frameBox().centre();
    drag(tomato, {600, 150}, 20);  // let go beside the dish
    wait(0.25);
    EXPECT_EQ(maker().item(1).position(), (Vec2{240, 76}));  // back home, and still its turn
    EXPECT_EQ(maker().turn(), 1);

    input::fingerDown(maker().item(1).frameBox().centre());
    slide(maker().item(1).frameBox().centre(), overTheDish(), 20);
    // Input goes off as soon as the item reaches the dish, which shows that the drop does not wait
    // for the lift.
    EXPECT_FALSE(input::enabled());  // it is in, the finger still down
    input::fingerUp(overTheDish());
    wait(4);
    EXPECT_EQ(maker().turn(), 2);
    EXPECT_EQ(maker().dishLayer(1).opacity(), 255);
}

TEST_F(BhelMaker, TheSpoonStirsItAllIntoOneBhelAndEndsWithFiveStars) {
    ASSERT_TRUE(playToStars(*this));
    EXPECT_EQ(stars(), 5);
    EXPECT_TRUE(maker().mixture().visible());
    EXPECT_EQ(maker().mixture().name(), "Mixes_Bhel_2.png");
    // The mixture takes the place of all ten layers, so none may show through beside it.
    for (int number = 1; number <= 10; ++number) EXPECT_FALSE(maker().dishLayer(number).visible());
}

}  // namespace
}  // namespace zuvo
