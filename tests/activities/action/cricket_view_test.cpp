/*
 * Checks the cricket game: when a tap counts as a swing, what right and wrong balls set off, and
 * how an entry's hint, question and options are treated. Each test opens its own worksheet, since
 * some must write their data first, and then times its taps from the bowl.
 */
#include "activities/action/cricket_view.h"

#include "activities/action/heard.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

constexpr Vec2 anywhere{620, 300};

class Cricket : public AppTest {
protected:
    const BatAndBallGame& game() { return screen<Cricket_View>().game(); }

    // Waits for the next ball that does or does not carry the answer, until `sinceBowl` seconds after its
    // bowl.
    void waitForBall(bool answer, Seconds sinceBowl) {
        // Ball type 0 carries the answer. A fitting ball already in play ends this wait at once,
        // so call it before the bowl if sinceBowl is to count from there.
        ASSERT_TRUE(waitUntil([&] { return game().ball() && (game().ballType() == 0) == answer; }, 20));
        wait(sinceBowl);
    }

    int praises() { return praisesHeard(*this); }

    // Only the question and the first option vary. The three font sizes differ, so a test can tell
    // them apart from the small size.
    static Value entryWith(const std::string& question, const std::string& option) {
        return Dictionary{{"Question", question}, {"Option_1", option}, {"Option_2", "B"},
                          {"Option_3", "A"},      {"Font_Size_1", 100}, {"Font_Size_2", 110},
                          {"Font_Size_3", 120},   {"Sound", ""}};
    }
};

// The swing is timed, not aimed: the window opens 1.3 s after the bowl and allows one swing.
TEST_F(Cricket, OnlyATapWhileTheBallIsAtTheBatSwings) {
    open(worksheetOf("Cricket_View", "A"));
    waitForBall(true, 1.25);
    tap(anywhere);
    EXPECT_EQ(timesPlayed("Tap Button.ogg"), 0);
    // This brings the clock to 1.35 s, just inside the window. Of the two taps that follow only
    // the first swings, hence one sound and one hit.
    wait(0.1);
    tap(anywhere);
    tap(anywhere);
    EXPECT_EQ(timesPlayed("Tap Button.ogg"), 1);
    EXPECT_EQ(game().hitCount(), 1);
    EXPECT_EQ(timesPlayed("basket ball ring.ogg"), 1);
    wait(0.61);
    EXPECT_EQ(praises(), 1);
    EXPECT_EQ(timesPlayed("Shot.ogg"), 1);
}

TEST_F(Cricket, AWrongBallKnocksTheStumpsOverAndFliesOn) {
    open(worksheetOf("Cricket_View", "A"));
    waitForBall(false, 1.4);
    // The pointer serves only for comparison: the same ball is still in play at 0.61 s, and by
    // 1.51 s it is gone and the stumps stand again.
    const Node* ball = game().ball();
    tap(anywhere);
    EXPECT_EQ(errors(), 1);
    EXPECT_EQ(shown("Stump_Out.png").size(), 1u);
    wait(0.61);
    EXPECT_EQ(regretsHeard(*this), 1);
    EXPECT_EQ(game().ball(), ball);
    wait(0.9);
    EXPECT_TRUE(shown("Stump_Out.png").empty());
    EXPECT_EQ(game().ball(), nullptr);
}

TEST_F(Cricket, TheFifthHitEndsAtOnceAndAShowerOfStarsFollowsThePraise) {
    open(worksheetOf("Cricket_View", "A"));
    for (int hit = 0; hit < 5; ++hit) {
        waitForBall(true, 1.4);
        tap(anywhere);
    }
    EXPECT_FALSE(input::enabled());
    // The two waits enclose the moment of the praise, which comes between 0.59 and 0.61 s after
    // the hit. Four praises are left from the earlier hits.
    wait(0.59);
    EXPECT_EQ(praises(), 4);
    wait(0.02);
    EXPECT_EQ(praises(), 5);
    EXPECT_EQ(shown("fallingstar.plist").size(), 2u);
    wait(1.5);
    EXPECT_GT(stars(), 0);
}

TEST_F(Cricket, AHintSpeaksInPlaceOfTheInstruction) {
    const std::string hint = sampleEntry("Cricket_View.plist", "PHONIC_H")["Sound"].asText();
    open(worksheetOf("Cricket_View", "PHONIC_H"));
    // The hint has played once by 10.05 s and a second time by 20.05 s.
    wait(10.05);
    EXPECT_EQ(timesPlayed(hint), 1);
    wait(10);
    EXPECT_EQ(timesPlayed(hint), 2);
    EXPECT_EQ(timesPlayed("it’s time to find the answer shown in the board,can you help.ogg"), 0);
}

TEST_F(Cricket, ALongQuestionIsShownSmallAndAnOptionWithoutTextIsRefused) {
    // Seventy has seven letters and shrinks to 40, while Eighty with six is shown at 120.
    writeData("Cricket_View.plist", Dictionary{{"A", entryWith("Seventy", "C")}});
    open(worksheetOf("Cricket_View", "A"));
    EXPECT_EQ(dynamic_cast<const Label&>(node("Seventy")).fontSize(), 40);

    writeData("Cricket_View.plist", Dictionary{{"A", entryWith("Eighty", "C")}});
    open(worksheetOf("Cricket_View", "A"));
    EXPECT_EQ(dynamic_cast<const Label&>(node("Eighty")).fontSize(), 120);

    writeData("Cricket_View.plist", Dictionary{{"A", entryWith("A", "")}});
    EXPECT_TRUE(isUnavailable(worksheetOf("Cricket_View", "A")));
}

}  // namespace
}  // namespace zuvo
