/*
 * Plays the conveyor belt, which brings things of two groups in turn, each to be dropped on its
 * own truck until the goal is reached. openWithGoal() sets that goal in the sample entry and waits
 * for the trucks to park. waitForThing() then finds a thing in reach while the game is listening,
 * and dropOn() drags it to a truck. The tests check the belt's timing, the cost of wrong drops,
 * and that nothing is judged or brought once the goal is met.
 */
#include "activities/sorting/sorting_pattern_1.h"

#include "app/navigation.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

constexpr int wetAndDry = 53;  // the worksheet that opens the key list {"wet_dry"}

class Conveyor : public AppTest {
protected:
    void openWithGoal(int goal) {
        Value entry = sampleEntry("sorting_car.plist", "wet_dry");
        entry.set("max_item", goal);
        writeData("sorting_car.plist", Dictionary{{"wet_dry", entry}});
        open(wetAndDry);
        wait(7);  // the trucks have parked
    }

    const sorting_pattern_1& game() const { return screen<sorting_pattern_1>(); }

    // Waits for a thing of that group with x between 100 and 900 while the game takes drops. If
    // several qualify, the last one in the scene's order is returned.
    BeltThing& waitForThing(int truck) {
        BeltThing* found = nullptr;
        const bool came = waitUntil([&] {
            for (BeltThing* thing : nodes<BeltThing>()) {
                const float x = thing->position().x;
                if (thing->truck == truck && x > 100 && x < 900 && game().listening()) found = thing;
            }
            return found != nullptr;
        });
        if (!came) throw std::runtime_error("no such thing comes");
        return *found;
    }

    void dropOn(const BeltThing& thing, int truck) {
        drag(thing.position(), sorting_pattern_1::dropZone(truck).centre());
    }
};

TEST_F(Conveyor, TheBeltBringsTheGroupsInTurnEveryTwoAndAHalfSeconds) {
    open(wetAndDry);
    wait(2.45);
    // The first thing must come between 2.45 and 2.55 s, and the second must be there by 5.05 s.
    // The trucks 0 and 1 show that the groups take turns.
    EXPECT_TRUE(nodes<BeltThing>().empty());
    wait(0.1);
    ASSERT_EQ(nodes<BeltThing>().size(), 1U);
    EXPECT_EQ(nodes<BeltThing>()[0]->truck, 0);
    wait(2.5);
    ASSERT_EQ(nodes<BeltThing>().size(), 2U);
    EXPECT_EQ(nodes<BeltThing>()[1]->truck, 1);
}

TEST_F(Conveyor, ARightDropLoadsTheTruckAndAnyOtherCostsOne) {
    openWithGoal(6);
    dropOn(waitForThing(0), 0);
    EXPECT_EQ(errors(), 0);
    // The game stops listening after a right drop, which is why waitForThing() waits for it to
    // listen again.
    EXPECT_FALSE(game().listening());
    dropOn(waitForThing(1), 0);  // the other group's truck
    EXPECT_EQ(errors(), 1);
    BeltThing& thing = waitForThing(1);
    tap(thing);  // a mere tap is a wrong drop too
    EXPECT_EQ(errors(), 2);
    wait(1);
    // Only the address is compared, as the thing has left the scene by now.
    EXPECT_EQ(std::ranges::count(nodes<BeltThing>(), &thing), 0);
}

TEST_F(Conveyor, AfterTheGoalNothingIsJudgedAndTheStarsComeFourteenSecondsLater) {
    openWithGoal(2);  // both things are wet
    dropOn(waitForThing(0), 0);
    dropOn(waitForThing(0), 0);
    const Seconds goal = now();
    wait(1.2);
    // With an empty belt the loop below would drop nothing and prove nothing.
    ASSERT_FALSE(nodes<BeltThing>().empty());
    for (int tries = 0; tries < 3; ++tries) {
        wait(2.5);
        for (BeltThing* thing : nodes<BeltThing>()) {
            // Drops whatever is in reach on truck 1, whichever group it is from. A thing of group
            // 0 would cost an error here if drops were still judged.
            if (thing->position().x > 60 && thing->position().x < 960) dropOn(*thing, 1);
        }
    }
    EXPECT_EQ(errors(), 0);
    EXPECT_TRUE(waitUntil([&] { return stars() == 5; }, 20));
    EXPECT_NEAR(now() - goal, 14, 0.5);
}

TEST_F(Conveyor, OnceTheGoalIsMetTheBeltBringsNothingMore) {
    openWithGoal(1);
    dropOn(waitForThing(0), 0);
    const std::vector<BeltThing*> onTheBelt = nodes<BeltThing>();
    // Five seconds cover two turns of the belt at 2.5 s each, so a belt still running would have
    // brought something that is not in the list.
    wait(5);
    for (BeltThing* thing : nodes<BeltThing>()) EXPECT_EQ(std::ranges::count(onTheBelt, thing), 1);
}

TEST_F(Conveyor, AnEntryThatCouldNeverBeFinishedIsNotAvailable) {
    const std::pair<const char*, Value> changes[] = {
        {"max_item", 7}, {"max_car", 5}, {"max_car", 1}, {"max_item", 0}};
    for (const auto& [member, value] : changes) {
        Value entry = sampleEntry("sorting_car.plist", "wet_dry");
        entry.set(member, value);
        writeData("sorting_car.plist", Dictionary{{"wet_dry", entry}});
        EXPECT_THROW(sorting_pattern_1::createScene({"wet_dry"}, 0), WorksheetUnavailable) << member;
    }
}

}  // namespace
}  // namespace zuvo
