/*
 * Plays the magic show, where a tap on the hat opens the curtains and two words then have to be
 * carried to their plaques. A word belongs to the plaque with the same index. The last test feeds
 * the game altered data to see that it is refused.
 */
#include "activities/numbers/magic_long_short.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

class LongShort : public AppTest {
protected:
    const int hotAndCold = worksheetOf("Magic_Long_Short", "Hot_Cold");

    const Magic_Long_Short& show() { return screen<Magic_Long_Short>(); }

    void openShow() {
        open(hotAndCold);
        wait(1);
        // The words cannot be carried until the hat has been tapped and they have risen.
        tap(show().stage().hat().frameBox().centre());
        wait(10.5);  // the words have risen
    }

    void carry(std::size_t word, std::size_t plaque) {
        drag(show().words()[word].label->frameBox().centre(),
             show().words()[plaque].answer->frameBox().centre());
    }
};

TEST_F(LongShort, IsPlayedToTheStarsAndAWrongPlaqueCostsOne) {
    EXPECT_EQ(play(hotAndCold), 5);
    EXPECT_EQ(play(worksheetOf("Magic_Long_Short", "NUMBER_1_4"), 2), 4);
}

TEST_F(LongShort, OnlyTheHatOpensTheShowAndOnlyOnce) {
    open(hotAndCold);
    wait(1);
    const Rect hat = show().stage().hat().frameBox();
    // Five units left of the hat's edge, just far enough to miss it.
    tap({hat.left() - 5, hat.centre().y});
    EXPECT_TRUE(show().stage().closed());
    tap(hat.centre());
    EXPECT_FALSE(show().stage().closed());
    EXPECT_EQ(timesPlayed("Tap Button.ogg"), 1);
    // The show is open by now. The sound count staying at 1 tells that this tap was ignored.
    tap(hat.centre());
    EXPECT_EQ(timesPlayed("Tap Button.ogg"), 1);
}

TEST_F(LongShort, AWordOnTheOtherGroupComesBackAndBothWordsEndTheShow) {
    openShow();
    // The word goes to the other group's plaque, which costs one error and leaves that plaque
    // empty.
    carry(0, 1);
    EXPECT_EQ(errors(), 1);
    EXPECT_EQ(show().words()[0].label->scale(), 1);
    EXPECT_FALSE(show().words()[1].answer->visible());
    carry(0, 0);
    carry(1, 1);
    EXPECT_TRUE(show().words()[0].answer->visible());
    EXPECT_TRUE(show().words()[1].answer->visible());
    ASSERT_TRUE(waitUntil([this] { return stars() > 0; }));
    EXPECT_EQ(stars(), 4);
}

TEST_F(LongShort, GroupsOfOneNameCannotBeToldApartAndAreRefused) {
    // Starts from a real entry and changes just the two names, so that their being equal is what
    // causes the refusal.
    Value entry = sampleEntry("magic_long_short.plist", "Hot_Cold");
    entry.set("panel_text", Dictionary{{"text1", "hot"}, {"text2", "hot"}});
    writeData("magic_long_short.plist", Dictionary{{"Hot_Cold", entry}});
    EXPECT_TRUE(isUnavailable(hotAndCold));
}

}  // namespace
}  // namespace zuvo
