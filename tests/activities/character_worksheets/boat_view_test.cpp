#include "activities/character_worksheets/boat_view.h"

#include "activities/character_worksheets/passing_items_test.h"
#include "app/navigation.h"

namespace zuvo {
namespace {

class Boats : public PassingItemsTest<Boat> {
protected:
    Boats() { open(worksheetOf("boat_view", "Number_6")); }
};

TEST_F(Boats, TouchesComeAfterTheEntranceAndTheFirstBoatASecondLater) {
    wait(4.9);
    EXPECT_FALSE(input::enabled());
    wait(1);
    EXPECT_TRUE(input::enabled());
    EXPECT_EQ(node("Boy.json").position(), (Vec2{815, 289}));
    EXPECT_TRUE(nodes<Boat>().empty());
    wait(0.2);
    EXPECT_EQ(nodes<Boat>().size(), 1U);
}

TEST_F(Boats, ARightBoatIsGoneBeforeTouchesReturn) {
    const Boat& boat = waitFor(Answer::right);
    const int number = boat.tag();
    tap(boat);
    ASSERT_FALSE(input::enabled());
    ASSERT_TRUE(waitUntil(input::enabled, 1.25));
    EXPECT_EQ(screen().childWithTag(number), nullptr);
}

TEST_F(Boats, AfterTheFifthNothingIsJudged) {
    wait(5);
    answerRight(5);
    wait(1.5);
    ASSERT_FALSE(nodes<Boat>().empty());
    for (const Boat* boat : nodes<Boat>()) tap(*boat);
    EXPECT_EQ(timesPlayed("Tap Button.ogg"), 5);
    EXPECT_TRUE(waitUntil([&] { return stars() == 5; }, 3.7));
}

// Touches come back 1.2 s after the fifth right tap as after every other: no boat is judged any more, but the
// HUD's buttons hear until the star screen, which keeps its time, 5 s after the tap.
TEST_F(Boats, AfterTheFifthTouchesComeBackAsAfterEveryOther) {
    wait(5);
    answerRight(5);
    const Finale finale = waitForTheStars();
    EXPECT_NEAR(finale.touchesBack, 1.2, 0.02);
    EXPECT_NEAR(finale.starScreen, 5, 0.02);
}

TEST_F(Boats, AnEntryOfNeitherPicturesNorWordsIsNotAvailable) {
    Value entry = words({255, 254});
    entry.set("which_type", 2);
    writeData("boatview.plist", Dictionary{{"Number_6", entry}});
    EXPECT_THROW(boat_view::createScene("Number_6"), WorksheetUnavailable);
}

}  // namespace
}  // namespace zuvo
