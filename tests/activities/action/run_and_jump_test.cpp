/*
 * Checks the running game: the slow motion of a jump, the count of right and wrong bricks, and the
 * end after five right ones. The fixture opens the worksheet and waits until the count-down is
 * over, so each test starts with the runner ready to jump. The time scale belongs to the director
 * and not to the screen, which is why leaving in mid-jump has a test of its own.
 */
#include "activities/action/run_and_jump.h"

#include "app/worksheet_unavailable.h"
#include "engine/scene/director.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

class Runner : public AppTest {
protected:
    Runner() {
        open(worksheetOf("Run_And_Jump", "BANANA"));
        wait(8.3);  // the count-down
    }

    const Run_And_Jump& runner() { return screen<Run_And_Jump>(); }

    // Jumps for the next brick of that kind, as the player does, until it has been answered.
    void jumpFor(Answer answer) {
        // The sum of score and errors grows with either kind of answer, so this returns after one
        // brick is judged. The caller has to check which of the two counters moved.
        const int before = runner().score() + errors();
        ASSERT_TRUE(waitUntil([&] {
            players().at("Run_And_Jump").move(*this, answer);
            return runner().score() + errors() > before;
        }));
    }

    void jump() { tap({600, 300}); }
};

TEST_F(Runner, AJumpIsInSlowMotionAndATapWhileInTheAirDoesNothing) {
    jump();
    EXPECT_EQ(timesPlayed("Jump.ogg"), 1);
    EXPECT_FLOAT_EQ(director::timeScale(), 0.6F);
    // At a scale of 0.6 only 0.3 s of game time have passed here. With the later wait it is 1.4 s,
    // or 0.84 s of game time, just beyond the jump's 0.8 s.
    wait(0.5);
    jump();
    EXPECT_EQ(timesPlayed("Jump.ogg"), 1);
    wait(0.9);  // 0.8 s of slowed game time
    EXPECT_FLOAT_EQ(director::timeScale(), 1);
}

TEST_F(Runner, HomeInMidJumpLeavesTheAppAtFullSpeed) {
    tap("Setting_Down.png");
    wait(0.7);
    jump();
    ASSERT_FLOAT_EQ(director::timeScale(), 0.6F);
    tap("Setting_Panal_Home.png");
    ASSERT_TRUE(waitForScene("MainLevelScreen"));
    EXPECT_FLOAT_EQ(director::timeScale(), 1);
}

TEST_F(Runner, AWrongBrickCostsOneStarOnce) {
    jumpFor(Answer::wrong);
    EXPECT_EQ(errors(), 1);
    EXPECT_EQ(timesPlayed("Jump.ogg"), 1);
    wait(1.5);
    EXPECT_EQ(errors(), 1);
    EXPECT_EQ(runner().score(), 0);
}

TEST_F(Runner, TheLastRightBrickLandsAndIsPraisedAndNothingIsJudgedAfterIt) {
    for (int bricks = 1; bricks <= 5; ++bricks) jumpFor(Answer::right);
    EXPECT_FALSE(runner().jumpsAllowed());
    // The count is taken while the runner is still in the air, so the one voice added afterwards
    // belongs to the landing.
    const int voices = timesPlayed("say_banana.ogg");
    wait(1.4);
    EXPECT_EQ(timesPlayed("say_banana.ogg"), voices + 1) << "the last brick's landing";
    EXPECT_EQ(runner().score(), 5);
    EXPECT_TRUE(waitUntil([&] { return stars() == 5; }, 2));
}

TEST_F(Runner, ABrickThatTheRunnerMeetsAfterTheGoalCountsNeitherWay) {
    for (int bricks = 1; bricks <= 5; ++bricks) jumpFor(Answer::right);
    // A wrong brick where the runner stands, under the tag of one long gone.
    auto& world = const_cast<Layer&>(runner().world());
    // Placed at the centre of the runner's box, the brick touches the runner at once and needs no
    // jump.
    world.add<RunnerPrize>("Run_And_Jump_Brick.png", false).tag(0).at(runner().runner().box().centre());
    wait(0.1);
    EXPECT_EQ(errors(), 0);
    EXPECT_EQ(runner().score(), 5);
}

TEST_F(Runner, AnEntryWithoutARightOptionOrWithTooManyIsNotAvailable) {
    // With 0 options there is nothing right to jump for. The 11 options are all copies of the
    // target, so only their number can be the reason for refusal.
    for (const int count : {0, 11}) {
        Value entry = sampleEntry("Run_and_Jump.plist", "BANANA");
        Dictionary options;
        for (int index = 1; index <= count; ++index)
            options.set("Option_" + std::to_string(index), entry["Display_Target"]);
        entry.set("Options", options);
        writeData("Run_and_Jump.plist", Dictionary{{"BANANA", entry}});
        EXPECT_THROW(Run_And_Jump::createScene("BANANA", 5), WorksheetUnavailable) << count;
    }
}

}  // namespace
}  // namespace zuvo
