/*
 * Opens balloon worksheets by key and checks how taps are judged over time, how balloons look, and
 * which data entries are refused. Each test picks its key, waits for a balloon of the wanted kind
 * and taps it, then reads the sounds, errors or stars that follow. The waits sit just before and
 * just after a limit, so a change of timing in the activity shows up here.
 */
#include "activities/character_worksheets/ballon_view.h"

#include "activities/character_worksheets/passing_items_test.h"
#include "app/navigation.h"

namespace zuvo {
namespace {

class Balloons : public PassingItemsTest<Balloon> {
protected:
    void openKey(const std::string& key) { open(worksheetOf("ballon_view", key)); }
};

TEST_F(Balloons, APoppedBalloonScoresOnce) {
    openKey("capital_later_A");
    const Balloon& balloon = waitFor(Answer::right);
    tap(balloon);
    // By now the screen listens again while the popped balloon is still shown, so the second tap
    // does reach it and only the balloon's own state can keep it from scoring.
    wait(1.25);
    ASSERT_TRUE(screen().listening());
    ASSERT_TRUE(balloon.shown());
    tap(balloon);
    EXPECT_EQ(timesPlayed("bomb_blast.ogg"), 1);
}

TEST_F(Balloons, AWrongBalloonCountsAgainAfterASecond) {
    openKey("Eyes");
    const Balloon& balloon = waitFor(Answer::wrong);
    tap(balloon);
    // The second tap comes 0.9 s after the first and is ignored; the third comes at 1.1 s and
    // counts.
    wait(0.9);
    tap(balloon);
    EXPECT_EQ(errors(), 1);
    wait(0.2);
    tap(balloon);
    EXPECT_EQ(errors(), 2);
}

TEST_F(Balloons, AfterTheFifthNothingIsJudgedAndTheStarsComeInSixSeconds) {
    openKey("Eyes");
    answerRight(5);
    wait(2);
    ASSERT_FALSE(screen().listening()) << "the play is finished";
    tap(nodes<Balloon>().back()->at({700, 300}));
    EXPECT_EQ(timesPlayed("Tap Button.ogg"), 5);
    wait(3.9);
    EXPECT_EQ(stars(), 0);
    EXPECT_TRUE(waitUntil([&] { return stars() == 5; }, 0.3));
}

TEST_F(Balloons, OnlyTheRightOnesHaveTheColourOrSizeOfTheKey) {
    const std::map<std::string, std::function<bool(const Balloon&)>> looksRight{
        {"color_yellow", [](const Balloon& it) { return it.tint() == colours::yellow; }},
        {"color_brown",
         [](const Balloon& it) {
             return it.tint() == Colour{165, 42, 42};
         }},
        {"select_Small_ballon", [](const Balloon& it) { return it.scale() == 0.7f; }},
        {"select_big_ballon", [](const Balloon& it) { return it.scale() == 1; }},
    };
    for (const auto& [key, looks] : looksRight) {
        openKey(key);
        for (int glance = 0; glance < 8; ++glance) {
            wait(15);
            // Equality checks both directions: a wrong balloon with the key's look fails just as a
            // right one without it does.
            for (const Balloon* balloon : nodes<Balloon>()) EXPECT_EQ(looks(*balloon), balloon->right) << key;
        }
    }
}

TEST_F(Balloons, AKindThatTheGameDoesNotKnowIsNotAvailable) {
    Value neither = words({255, 254});
    neither.set("which_type", 2);
    const std::map<std::string, Value> entries{
        {"Eyes", neither}, {"select_medium_ballon", words({255, 254})}, {"color_grey", words({255, 254})}};
    openKey("Eyes");
    for (const auto& [key, entry] : entries) {
        writeData("ballon_pop.plist", Dictionary{{key, entry}});
        EXPECT_THROW(ballon_view::createScene(key), WorksheetUnavailable) << key;
    }
}

}  // namespace
}  // namespace zuvo
