/*
 * Plays the football game in its two forms, a single key opened as a worksheet and a list of keys
 * opened through football_worksheet_blank. Tests wait for a right or wrong ball or place balls by
 * hand, tap, and check when the screen listens again. The list tests also follow play from one key
 * to the next, where mistakes carry over into the stars.
 */
#include "activities/character_worksheets/football_worksheet_blank.h"
#include "activities/character_worksheets/passing_items_test.h"
#include "app/navigation.h"
#include "engine/text/label.h"

namespace zuvo {
namespace {

class Footballs : public PassingItemsTest<Football> {
protected:
    void openKey(const std::string& key) { open(worksheetOf("football_worksheet", key)); }

    void openList(const ActivityKeyList& keys) {
        openKey("Ears");
        navigation::toActivity([&] { return football_worksheet_blank::createScene(keys, 0); });
        wait(0.1);
    }

    // Taps a right ball with a newer, wrong one lying over it.
    void tapWrongOverRight() {
        // The two newest balls are wanted, the newest wrong and the one before it right. Which
        // balls come is left to the game, so this waits until such a pair turns up.
        Football* right = nullptr;
        Football* wrong = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            const auto balls = nodes<Football>();
            if (balls.size() < 2) return false;
            wrong = balls.back();
            right = balls.at(balls.size() - 2);
            return right->right() && !wrong->right();
        }));
        // Both are put on the same point, so a single tap covers the two of them; the right one
        // must be used and the wrong one must cost an error.
        wrong->at({500, 100});
        right->at({500, 100});
        tap(*right);
        EXPECT_TRUE(right->used());
        EXPECT_EQ(errors(), 1);
    }
};

TEST_F(Footballs, ARightBallComesToRestInTheNetAndTakesNoMoreTaps) {
    openKey("Ears");
    const Football& ball = waitFor(Answer::right);
    tap(ball);
    wait(2.1);
    EXPECT_TRUE(node("net.json").covers(ball.position()));
    tap(ball);
    EXPECT_EQ(timesPlayed("Tap Button.ogg"), 1);
}

TEST_F(Footballs, OneTapJudgesEveryBallUnderTheFinger) {
    openKey("Ears");
    tapWrongOverRight();
    // The screen is still deaf 1.9 s after the tap and listens again by 2.1 s.
    wait(1.9);
    EXPECT_FALSE(screen().listening());
    wait(0.2);
    EXPECT_TRUE(screen().listening());
}

// The play is finished at the fifth goal: a ball still in the air can cost no star.
TEST_F(Footballs, AWrongBallCostsNothingAfterTheFifthGoal) {
    openKey("Ears");
    answerRight(5);
    wait(2.1);
    const auto balls = nodes<Football>();
    // The ball must not have been used yet, or it would ignore the tap for that reason and the
    // test would pass without showing anything.
    ASSERT_FALSE(balls.back()->used());
    tap(balls.back()->at({500, 100}));
    EXPECT_TRUE(waitUntil([&] { return stars() == 5; }, 3.1));
}

TEST_F(Footballs, OnlyTheRightOnesHaveTheColourOfTheBoard) {
    for (const char* key : {"color_green", "color_pink", "color_brown"}) {
        openKey(key);
        for (int glance = 0; glance < 8; ++glance) {
            wait(20);
            // The colour is read from the board itself, so the balls are compared with what the
            // player sees.
            const Colour sought = node("football_target.png").tint();
            for (const Football* ball : nodes<Football>())
                EXPECT_EQ(ball->tint() == sought, ball->right()) << key;
        }
    }
}

TEST_F(Footballs, AListNeedsOneGoalAKeyAndCountsTheMistakesOfEveryKey) {
    openList({"cat", "sun"});
    tapWrongOverRight();
    // Nothing listens at 3.9 s and the first key's word is still up; by 4.4 s the board shows the
    // ending of the second.
    wait(3.9);
    EXPECT_FALSE(screen().listening());
    EXPECT_EQ(shown("_at").size(), 1U);
    wait(0.5);
    EXPECT_EQ(shown("_un").size(), 1U);

    ASSERT_TRUE(playToStars(*this));
    EXPECT_EQ(stars(), 4);  // the first key's mistake
    EXPECT_EQ(timesPlayed("hit the right football and complete the word.ogg"), 1);
}

// The board's screen is pale: its word is lettered in one of the dark inks.
TEST_F(Footballs, AListsBoardWordIsDarkOnThePaleBoard) {
    for (int start = 0; start < 6; ++start) {
        openList({"cat"});
        const auto* word = dynamic_cast<const Label*>(shown("_at").at(0));
        ASSERT_NE(word, nullptr);
        const Colour ink = word->colour();
        // The weights add up to 1000, so the limit is a brightness of 128 out of 255. White gives
        // 255000 and fails, while a brown of 165, 42, 42 gives 78777 and passes.
        EXPECT_LT(299 * ink.red + 587 * ink.green + 114 * ink.blue, 1000 * 128) << start;
    }
}

TEST_F(Footballs, AListWithALaterKeyThatCannotBeFinishedDoesNotBegin) {
    writeData("football_pop_blank.plist",
              Dictionary{{"good", words({255})}, {"odd", words({254, 255, 254})}});
    openKey("Ears");
    // The good key alone is accepted, so the refusal that follows can only come from the later
    // key.
    EXPECT_NO_THROW(football_worksheet_blank::createScene({"good"}, 0));
    EXPECT_THROW(football_worksheet_blank::createScene({"good", "odd"}, 0), WorksheetUnavailable);
}

}  // namespace
}  // namespace zuvo
