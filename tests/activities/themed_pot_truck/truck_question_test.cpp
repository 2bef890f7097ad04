#include "activities/themed_pot_truck/Car_Reparing_QueAns.h"
#include "engine/input/input.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

using Option = ThemedQuestionGame::Option;

class TruckQuestions : public AppTest {
protected:
    const std::string key = "ARTICLE_AN_1";
    const int series = worksheetOf("Car_Reparing_QueAns", key);

    const Car_Reparing_QueAns& truck() { return screen<Car_Reparing_QueAns>(); }

    Vec2 option(bool right) {
        for (const Option& each : truck().game().options()) {
            if (each.right == right) return each.picture->frameBox().centre();
        }
        throw std::logic_error("no such option");
    }
};

TEST_F(TruckQuestions, WrongAnswersInEveryQuestionCostStars) {
    EXPECT_EQ(play(series, 3), 3);
}

TEST_F(TruckQuestions, TheBoardArrivesAfterTheBreakdownAndAsksEachQuestionInTurn) {
    open(series);
    wait(13.5);  // the board still spins in
    tap(option(true));
    EXPECT_EQ(truck().question(), 0u);
    wait(0.5);
    tap(option(false));
    EXPECT_EQ(errors(), 1);
    wait(0.5);
    tap(option(true));
    wait(0.5);  // between the questions no tap counts
    tap(option(false));
    EXPECT_EQ(errors(), 1);
    wait(0.6);
    EXPECT_EQ(truck().question(), 1u);
    tap(option(true));
    const Seconds last = now();
    EXPECT_TRUE(waitUntil([&] { return stars() > 0; }, 20));
    EXPECT_NEAR(now() - last, TruckFrame::completion + 2, 0.1);  // the star screen shows two seconds on
}

// After the last right answer touches stay off until the truck drives off, 11 s later; then the HUD's
// buttons hear until the star screen.
TEST_F(TruckQuestions, TouchesComeBackWhenTheTruckDrivesOff) {
    open(series);
    wait(14);
    for (std::size_t question = 0; question < truck().questions(); ++question) {
        ASSERT_TRUE(waitUntil(input::enabled, 3));
        tap(option(true));
    }
    const Finale finale = waitForTheStars();
    EXPECT_NEAR(finale.touchesBack, 11, 0.02);
    EXPECT_NEAR(finale.starScreen, TruckFrame::completion + 2, 0.02);
}

// The whole series is read when the worksheet opens, so the one with a question missing never starts.
TEST_F(TruckQuestions, ASeriesWithAHoleIsRefusedAtTheDoor) {
    Value entry = sampleEntry("CarRepairing_QueAns.plist", key);
    Value holed;
    holed.set("Question1", entry["Question1"]);
    holed.set("Question3", entry["Question2"]);
    writeData("CarRepairing_QueAns.plist", Dictionary{{key, holed}});
    EXPECT_TRUE(isUnavailable(series));

    Value empty = Dictionary{};
    writeData("CarRepairing_QueAns.plist", Dictionary{{key, empty}});
    EXPECT_TRUE(isUnavailable(series));
}

TEST_F(TruckQuestions, TheTruckIsMendedAndDrivesOff) {
    open(series);
    wait(14);
    tap(option(true));
    wait(1.1);
    tap(option(true));
    EXPECT_FALSE(truck().frame().stone().visible());
    wait(8.6);  // the workshop slides away, and uncovers the mended truck on the road
    EXPECT_GT(truck().frame().workshop().position().x, 0);
    EXPECT_TRUE(truck().frame().truck().shown());
    EXPECT_FALSE(truck().frame().repairTruck().shown() || truck().frame().looseWheel().shown())
        << "the workshop takes a second truck away with it";
    wait(3);
    EXPECT_LT(truck().frame().truck().position().x, 0);
}

}  // namespace
}  // namespace zuvo
