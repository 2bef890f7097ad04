#include "activities/blanks/odd_one_out_chain.h"
#include "activities/blanks/odd_one_out_tv.h"
#include "app/navigation.h"
#include "engine/input/input.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

constexpr int chainOfFour = 243;  // {"Game_5", "Game_6", "Game_7", "Game_8"}
constexpr int chainOfOne = 2627;  // {"milk_item"}
constexpr int screensOfOne = 2628;

class OddOneOut : public AppTest {
protected:
    template <class Screen>
    const OddOneOutGame& game() const {
        return screen<Screen>().game();
    }
    template <class Screen>
    const OddOneOutGame::Card& card(bool odd) const {
        for (const auto& card : game<Screen>().cards()) {
            if (card.odd == odd) return card;
        }
        throw std::runtime_error("no such card");
    }
    template <class Screen>
    void tapCard(bool odd) {
        tap(card<Screen>(odd).picture->frameBox().centre());
    }
    int oddColumn(const OddOneOutGame& game) const {
        for (const auto& card : game.cards()) {
            if (card.odd) return card.column;
        }
        return -1;
    }
};

TEST_F(OddOneOut, EveryKindOfListIsPlayedToTheStarsAndEveryKeyCounts) {
    EXPECT_EQ(play(chainOfOne, 1), 4);
    EXPECT_EQ(play(screensOfOne, 2), 4);
    open(chainOfFour);
    ASSERT_TRUE(waitUntil([&] { return input::enabled(); }, 11));
    tapCard<odd_one_out_chain>(false);
    wait(1.1);
    tapCard<odd_one_out_chain>(true);
    EXPECT_EQ(errors(), 1);
    wait(4.1);               // the second key: dealt anywhere, and played without the hand
    EXPECT_EQ(errors(), 1);  // the first key's wrong tap goes on
    ASSERT_TRUE(waitUntil([&] { return input::enabled(); }, 4.1));
    EXPECT_FALSE(game<odd_one_out_chain>().demonstrating());
}

TEST_F(OddOneOut, TheHandShowsTheOddOneLastAndThenItStandsElsewhere) {
    for (int round = 0; round < 6; ++round) {
        open(chainOfOne);
        wait(4.5);
        EXPECT_TRUE(game<odd_one_out_chain>().demonstrating());
        EXPECT_EQ(oddColumn(game<odd_one_out_chain>()), 3);
        EXPECT_FALSE(input::enabled());
        wait(3.5);
        EXPECT_NE(oddColumn(game<odd_one_out_chain>()), 3);
        EXPECT_FALSE(input::enabled());
        wait(2.1);
        EXPECT_TRUE(input::enabled());
    }
}

TEST_F(OddOneOut, OnBoardsAShakingPictureCostsOnceAndOnScreensEveryTap) {
    open(chainOfOne);
    ASSERT_TRUE(waitUntil([&] { return input::enabled(); }, 11));
    tapCard<odd_one_out_chain>(false);
    wait(0.2);
    tapCard<odd_one_out_chain>(false);
    EXPECT_EQ(errors(), 1);
    wait(0.4);
    tapCard<odd_one_out_chain>(false);
    EXPECT_EQ(errors(), 2);

    open(screensOfOne);
    ASSERT_TRUE(waitUntil([&] { return input::enabled(); }, 9));
    tapCard<odd_one_out_tv>(false);
    wait(0.2);
    tapCard<odd_one_out_tv>(false);
    EXPECT_EQ(errors(), 2);
}

// A wrong tap switches touches on a second later. Were that still to come after the right tap, the taps
// during the found board's fall would cost stars.
TEST_F(OddOneOut, TheRightTapJustAfterAWrongOneKeepsTouchesOff) {
    open(chainOfFour);
    ASSERT_TRUE(waitUntil([&] { return input::enabled(); }, 11));
    tapCard<odd_one_out_chain>(false);
    wait(0.3);
    tapCard<odd_one_out_chain>(true);
    wait(1.0);
    EXPECT_FALSE(input::enabled());
    tapCard<odd_one_out_chain>(false);
    EXPECT_EQ(errors(), 1);
}

// The companion on the boards' screen goes with a finger dragged anywhere over it, and stays where it lifts.
TEST_F(OddOneOut, TheCompanionFollowsADraggedFingerAndStaysWhereItLifts) {
    open(chainOfFour);
    ASSERT_TRUE(waitUntil([&] { return input::enabled(); }, 11));
    const Node& companion = screen<odd_one_out_chain>().character();
    const Vec2 home = companion.position();
    const int z = companion.z();
    input::fingerDown({500, 200});
    EXPECT_EQ(companion.position(), home);  // not before the finger moves
    slide({500, 200}, {600, 250}, 20);
    EXPECT_EQ(companion.position(), (Vec2{600, 250}));
    EXPECT_EQ(companion.z(), z);  // among the boards, as it stood
    input::fingerUp({600, 250});
    tapCard<odd_one_out_chain>(false);
    EXPECT_EQ(companion.position(), (Vec2{600, 250}));
}

TEST_F(OddOneOut, TheFoundPictureGoesAndItsScreenTurnsBlank) {
    open(screensOfOne);
    ASSERT_TRUE(waitUntil([&] { return input::enabled(); }, 9));
    const auto& odd = card<odd_one_out_tv>(true);
    tapCard<odd_one_out_tv>(true);
    EXPECT_FALSE(input::enabled());
    wait(1.7);
    EXPECT_TRUE(odd.cover->visible());
    EXPECT_EQ(odd.picture->scale(), 0);
    EXPECT_TRUE(waitUntil([&] { return stars() == 5; }, 2.5 + 2 + 0.5));
}

TEST_F(OddOneOut, AnEntryWithoutItsFourthPictureIsNotAvailable) {
    Value entry = sampleEntry("odd_one_chain.plist", "milk_item");
    entry.set("image_name", Dictionary{{"image_1", "a.png"}, {"image_2", "b.png"}, {"image_3", "c.png"}});
    writeData("odd_one_chain.plist", Dictionary{{"milk_item", entry}});
    EXPECT_TRUE(isUnavailable(chainOfOne));
}

// The errors of every key of one worksheet count in its stars and its record, and in no other worksheet: a
// Replay, or the same worksheet opened again, begins at none.
TEST_F(OddOneOut, TheErrorsOfEveryKeyCountInTheStarsAndTheRecordAndNowhereElse) {
    const auto firstKeyWithOneMistake = [&] {
        ASSERT_TRUE(waitUntil([&] { return input::enabled(); }, 11));
        EXPECT_EQ(errors(), 0);
        tapCard<odd_one_out_chain>(false);
        wait(1.1);
        tapCard<odd_one_out_chain>(true);
        EXPECT_EQ(errors(), 1);
        wait(4.1);
    };
    open(chainOfFour);
    firstKeyWithOneMistake();
    EXPECT_EQ(errors(), 1);
    ASSERT_TRUE(playToStars(*this));
    EXPECT_EQ(stars(), 4);
    ASSERT_TRUE(waitUntil([&] { return ProgressFile::read().record(chainOfFour).has_value(); }, 5));
    EXPECT_EQ(ProgressFile::read().record(chainOfFour)->starsEarned, 4);

    wait(7);
    navigation::toWorksheetIfTimeLeft(worksheet());  // what Replay does
    ASSERT_TRUE(waitForScene("ReplaceLevelScreen", 5)) << scene();
    ASSERT_TRUE(waitForScene("odd_one_out_chain", 10));
    EXPECT_EQ(errors(), 0);
    ASSERT_TRUE(playToStars(*this));
    EXPECT_EQ(stars(), 5);

    open(chainOfFour);
    EXPECT_EQ(errors(), 0);
    ASSERT_TRUE(playToStars(*this));
    EXPECT_EQ(stars(), 5);
}

}  // namespace
}  // namespace zuvo
