/*
 * Checks the baseball game's timing against its bowls. Each test waits for a ball of the wanted
 * kind, taps at a chosen moment after the bowl, and reads the sounds, the result label and the
 * ball's trail. The place of the tap does not matter, so all taps share one point.
 */
#include "activities/action/baseball_view.h"

#include "activities/action/heard.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

constexpr Vec2 anywhere{620, 300};

class Baseball : public AppTest {
protected:
    Baseball() { open(worksheetOf("Baseball_View", "C")); }

    const Baseball_View& view() { return screen<Baseball_View>(); }
    const BatAndBallGame& game() { return view().game(); }

    // Waits for the bowl of the next ball that does or does not carry the answer, and `sinceBowl` more.
    void waitForBall(bool answer, Seconds sinceBowl) {
        // Counting first rules out a ball that is already on its way, so sinceBowl runs from a
        // fresh bowl. Ball type 0 carries the answer.
        const int bowled = game().bowlCount();
        ASSERT_TRUE(
            waitUntil([&] { return game().bowlCount() > bowled && (game().ballType() == 0) == answer; }, 20));
        wait(sinceBowl);
    }

    const Label& result() { return view().result(); }
};

TEST_F(Baseball, TheWindowOpensByTheClockFromOneSecondToOneAndAHalf) {
    waitForBall(false, 0.95);
    tap(anywhere);
    // The first tap falls at 0.95 s and the second at 1.55 s, just outside the window on either
    // side; neither makes the tap sound.
    wait(0.6);
    tap(anywhere);
    EXPECT_EQ(timesPlayed("Tap Button.ogg"), 0);

    waitForBall(false, 1.05);
    tap(anywhere);
    EXPECT_EQ(timesPlayed("Tap Button.ogg"), 1);
    EXPECT_EQ(result().text(), "Strike");
    EXPECT_TRUE(result().shown());
    EXPECT_EQ(errors(), 1);
    wait(0.61);
    EXPECT_EQ(regretsHeard(*this), 1);
}

TEST_F(Baseball, AHomeRunShowsItsTrailAndAnAnswerLetPassTakesItsTrailAlong) {
    waitForBall(true, 0.1);
    ASSERT_NE(view().streak(), nullptr);
    EXPECT_FALSE(view().streak()->shown());
    wait(2.5);
    EXPECT_EQ(view().streak(), nullptr);

    waitForBall(true, 1.2);
    tap(anywhere);
    EXPECT_EQ(result().text(), "Home Run");
    ASSERT_NE(view().streak(), nullptr);
    EXPECT_TRUE(view().streak()->shown());
    EXPECT_EQ(timesPlayed("basket ball ring.ogg"), 1);
    wait(1.01);
    EXPECT_EQ(view().streak(), nullptr);
}

TEST_F(Baseball, TheLastHomeRunEndsAfterTheBatsmanTurnsAbout) {
    for (int hit = 0; hit < 5; ++hit) {
        waitForBall(true, 1.2);
        tap(anywhere);
    }
    // Input is still on right after the fifth hit. It is off by 1.6 s, once the turn has been
    // seen, and the stars are there by 3.65 s.
    EXPECT_TRUE(input::enabled());
    wait(0.61);
    EXPECT_EQ(praisesHeard(*this), 5);
    EXPECT_EQ(view().batsman().currentAnimation(), "BB_All_Around");
    wait(0.99);
    EXPECT_FALSE(input::enabled());
    wait(2.05);
    EXPECT_GT(stars(), 0);
    EXPECT_EQ(game().hitCount(), 5);
}

}  // namespace
}  // namespace zuvo
