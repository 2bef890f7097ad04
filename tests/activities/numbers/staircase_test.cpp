/*
 * Tests the staircase screen, where each item must be carried to its own step, through whole
 * games, raw finger events and altered data. Most tests begin a worksheet, drag items and compare
 * their positions, their onStep flag and the error count. Waits of 0.3 s let a released item
 * settle on its step or glide back to its start before the next check. The last test rewrites the
 * screen's data and expects a worksheet that cannot be completed to be unavailable.
 */
#include "activities/numbers/ascending_descending_order.h"
#include "engine/input/input.h"
#include "support/app_test.h"

#include <fmt/core.h>

#include <algorithm>

namespace zuvo {
namespace {

using Steps = Ascending_DescendingOrder;

class Staircase : public AppTest {
protected:
    const int balls = worksheetOf("Ascending_DescendingOrder", "Ball");             // climbs rightwards
    const int leftward = worksheetOf("Ascending_DescendingOrder", "11_16_Number");  // climbs leftwards
    const int oddStepsGiven = worksheetOf("Ascending_DescendingOrder", "Game_2");   // 1, 3 and 5 stand
    const int givenInData = worksheetOf("Ascending_DescendingOrder", "Beetwen_Mising_1");  // 1 and 6 stand

    const Steps::Item& item(int index) { return screen<Steps>().items().at(index); }

    // Where the finger lets go so that the item lands on this item's step.
    Vec2 over(const Steps::Item& carried, const Steps::Item& target) {
        // A carried picture rides 40 above the finger, so aiming the finger at the step itself
        // would overshoot. The picture's position ends up half its height below the centre of the
        // question mark: for a height of 100 the finger lets go 90 below that centre.
        return target.question.frameBox().centre() - Vec2{0, 40 + carried.picture.frameBox().size.height / 2};
    }

    void begin(int worksheet) {
        open(worksheet);
        wait(3.5);
    }
};

TEST_F(Staircase, EveryLayoutIsPlayedToTheStars) {
    EXPECT_EQ(play(balls), 5);
    EXPECT_EQ(play(leftward, 2), 4);
    EXPECT_EQ(play(givenInData), 5);
}

TEST_F(Staircase, EveryReleaseButOnItsOwnStepIsOneError) {
    begin(balls);
    // Letting go at the start counts as an error like any wrong release, and so does another
    // item's step. The tap on no item adds nothing, because nothing was carried, which leaves the
    // count at 2.
    drag(item(0).picture.frameBox().centre(), item(0).start);  // back where it stood
    wait(0.3);
    drag(item(0).picture.frameBox().centre(), over(item(0), item(1)));  // another item's step
    wait(0.3);
    tap({512, 500});  // on no item
    EXPECT_EQ(errors(), 2);
    EXPECT_FALSE(item(0).onStep);
    // The glide back is checked with a tolerance, whereas an item on its step must stand there
    // exactly.
    EXPECT_LT((item(0).picture.position() - item(0).start).length(), 0.01);

    drag(item(0).picture.frameBox().centre(), over(item(0), item(0)));
    wait(0.3);
    EXPECT_TRUE(item(0).onStep);
    EXPECT_EQ(item(0).picture.position(), item(0).step);
    EXPECT_EQ(errors(), 2);
}

TEST_F(Staircase, AnItemOnItsWayBackOrOnItsStepCannotBeTaken) {
    begin(balls);
    drag(item(0).picture.frameBox().centre(), {512, 400});
    // No wait comes before this touch on purpose: the item dropped in mid-air is still gliding
    // home. That drop is the single error counted at the end; the two refused touches cost
    // nothing.
    input::fingerDown(item(0).picture.frameBox().centre());
    EXPECT_FALSE(screen<Steps>().holds());
    input::fingerUp(item(0).picture.frameBox().centre());
    wait(0.3);
    drag(item(0).picture.frameBox().centre(), over(item(0), item(0)));
    wait(0.3);
    input::fingerDown(item(0).picture.frameBox().centre());
    EXPECT_FALSE(screen<Steps>().holds());
    input::fingerUp(item(0).picture.frameBox().centre());
    EXPECT_EQ(errors(), 1);
}

TEST_F(Staircase, ASecondFingerTakesNothingWhileTheFirstCarries) {
    begin(balls);
    const Vec2 first = item(0).picture.frameBox().centre();
    const Vec2 second = item(1).picture.frameBox().centre();
    input::fingerDown(first, 1);
    input::fingerDown(second, 2);
    input::fingerMoved(second + Vec2{0, 200}, 2);
    // The second finger lifts far from any start, yet this must neither count as an error nor end
    // the first finger's carry, which goes on below to the right step.
    input::fingerUp(second + Vec2{0, 200}, 2);
    wait(0.3);
    EXPECT_LT((item(1).picture.position() - item(1).start).length(), 0.01);
    input::fingerMoved(over(item(0), item(0)), 1);
    input::fingerUp(over(item(0), item(0)), 1);
    wait(0.3);
    EXPECT_TRUE(item(0).onStep);
    EXPECT_EQ(errors(), 0);
}

TEST_F(Staircase, ACarriedNumberRidesAboveTheFingerOverEverythingOnTheGround) {
    begin(leftward);
    const Vec2 finger = item(0).picture.frameBox().centre();
    input::fingerDown(finger);
    input::fingerMoved(finger + Vec2{100, 200});
    // The finger has moved by 200 and the item stands at 240, the lift of 40 that over() allows
    // for. The label must travel with its picture, or the number would be left behind on the
    // ground.
    EXPECT_LT((item(0).picture.position() - (finger + Vec2{100, 240})).length(), 0.01);
    EXPECT_EQ(item(0).label.position(), item(0).picture.position());
    EXPECT_GT(item(0).label.z(), item(1).label.z());
    input::fingerUp(finger + Vec2{100, 200});
    wait(0.3);
    EXPECT_EQ(item(0).label.position(), item(0).start);
}

TEST_F(Staircase, GivenItemsStandOnTheirStepsInBlue) {
    // The indices count from 0, so 0, 2 and 4 are the items numbered 1, 3 and 5 in the data. A
    // step whose item already stands shows no question mark; the others show theirs in full.
    for (const auto& [worksheet, given] :
         {std::pair{oddStepsGiven, std::vector{0, 2, 4}}, std::pair{givenInData, std::vector{0, 5}}}) {
        begin(worksheet);
        for (int index = 0; index < Steps::stepCount; ++index) {
            const bool standing = std::ranges::find(given, index) != given.end();
            EXPECT_EQ(item(index).onStep, standing) << worksheet << " " << index;
            EXPECT_EQ(item(index).question.opacity(), standing ? 0 : 255);
        }
        EXPECT_EQ(item(0).label.colour(), (Colour{30, 90, 220}));
        EXPECT_EQ(item(0).picture.position(), item(0).step);
    }
}

TEST_F(Staircase, EachTypeSpeaksItsOwnInstructionAndFacesItsOwnWay) {
    begin(leftward);
    EXPECT_EQ(nodes<StarCount>().front()->worksheet().instructionKey, "Ascending_Descending_3");
    EXPECT_TRUE(dynamic_cast<Sprite&>(node("Ascending_House.png")).flippedX());
    // On a leftward staircase the last step lies left of the first, so the order of the items runs
    // against the x axis.
    EXPECT_LT(item(5).step.x, item(0).step.x);
    begin(oddStepsGiven);
    EXPECT_EQ(nodes<StarCount>().front()->worksheet().instructionKey, "Ascending_Descending_2");
}

TEST_F(Staircase, OnlyFivePillarsStandAndNoneAtTheCorner) {
    begin(balls);
    const auto pillars = shown("Ascending_PillorBack.png");
    EXPECT_EQ(pillars.size(), 5);
    for (const Node* pillar : pillars) EXPECT_NE(pillar->position(), Vec2{});
}

TEST_F(Staircase, AnEntryThatCouldNeverBeFinishedIsRefused) {
    // Each call starts from a freshly fetched entry and writes it under the key that givenInData
    // opens, so one change does not carry over into the next check.
    const auto isRefused = [&](auto change) {
        Value entry = sampleEntry("Ascending_Descending.plist", "Beetwen_Mising_1");
        change(entry);
        writeData("Ascending_Descending.plist", Dictionary{{"Beetwen_Mising_1", entry}});
        return isUnavailable(givenInData);
    };
    const auto change = [](Value& entry, int number, const char* field, Value value) {
        // The altered item is put back into ImageInfo, and that into the entry, innermost first,
        // so that the entry itself ends up with the new field.
        Value info = entry["ImageInfo"];
        Value item = info[fmt::format("Image{}", number)];
        item.set(field, std::move(value));
        info.set(fmt::format("Image{}", number), item);
        entry.set("ImageInfo", info);
    };
    // The untouched entry must open; otherwise the refusals below could come from the rewriting
    // rather than from the change made.
    EXPECT_FALSE(isRefused([](Value&) {}));
    // With all six items given, nothing is left to carry and the game could not be finished by the
    // child.
    EXPECT_TRUE(isRefused([&](Value& entry) {
        for (int number = 1; number <= 6; ++number) change(entry, number, "PlacedOrnot", 1);
    }));
    EXPECT_TRUE(isRefused([&](Value& entry) { change(entry, 3, "ImageOpacity", 200); }));
    EXPECT_TRUE(isRefused([&](Value& entry) { change(entry, 3, "ImageName", "lost.png"); }));
    EXPECT_TRUE(isRefused([](Value& entry) {
        Value info = entry["ImageInfo"];
        entry.set("ImageInfo", Dictionary{{"Image1", info["Image1"]}});
    }));
}

}  // namespace
}  // namespace zuvo
