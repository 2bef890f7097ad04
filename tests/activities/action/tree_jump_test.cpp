/*
 * Climbs the tree row by row and checks which taps count, how rows follow one another and how the
 * climb ends. The constructor opens the worksheet for each test, and anyOf then finds a right or a
 * wrong thing in a row by its flag, so no test relies on a fixed slot.
 */
#include "activities/action/tree_jump.h"

#include "app/worksheet_unavailable.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

class TreeClimb : public AppTest {
protected:
    TreeClimb() {
        open(worksheetOf("Tree_Jump", "EYES"));
        wait(2);
    }

    const Tree_Jump& tree() { return screen<Tree_Jump>(); }

    const TreeObject& anyOf(int row, bool right) {
        for (int slot = 0; slot < TreeEntry::slots; ++slot) {
            if (tree().object(row, slot).right == right) return tree().object(row, slot);
        }
        throw std::logic_error("no such thing in the row");
    }

    void tapOn(const TreeObject& object) { tap(*object.node); }
};

TEST_F(TreeClimb, AWrongThingWobblesAndCountsOnceWhileItWobbles) {
    const TreeObject& wrong = anyOf(0, false);
    tapOn(wrong);
    wait(0.3);
    tapOn(wrong);
    EXPECT_EQ(errors(), 1);
    // The click answers both taps, though only the first counted as a mistake.
    EXPECT_EQ(timesPlayed("Tap Button.ogg"), 2);
    // A full second has passed since the first tap, so the wobble is over and the next tap is a
    // new mistake.
    wait(0.7);
    tapOn(wrong);
    EXPECT_EQ(errors(), 2);
}

TEST_F(TreeClimb, OnlyTheRowToClimbTakesTaps) {
    tapOn(anyOf(1, true));
    tapOn(anyOf(2, false));
    EXPECT_EQ(timesPlayed("Tap Button.ogg"), 0);
    EXPECT_EQ(tree().activeRow(), 0);
}

TEST_F(TreeClimb, ATapJustAfterAClimbDoesNotHideTheWrongThing) {
    const TreeObject& climbed = anyOf(0, true);
    tapOn(climbed);
    wait(1.52);  // the climb is over, and its sparkles are still to come
    const TreeObject& wrong = anyOf(1, false);
    tapOn(wrong);
    wait(0.1);
    // The climbed thing must be the one that shrinks to 0, even though the wrong one was tapped
    // last.
    EXPECT_EQ(climbed.node->scale(), 0);
    EXPECT_NE(wrong.node->scaleX(), 0);
    EXPECT_EQ(errors(), 1);
}

TEST_F(TreeClimb, AfterTheEighthRowTheCharacterFliesOffAndTheStarsFollow) {
    for (int row = 0; row < TreeEntry::rows; ++row) {
        ASSERT_EQ(tree().activeRow(), std::min(row, TreeEntry::rows - 1));
        tapOn(anyOf(row, true));
        wait(2);
    }
    EXPECT_TRUE(waitUntil([&] { return tree().climber().position().y > 768; }, 4));
    EXPECT_TRUE(waitUntil([&] { return stars() == 5; }, 3));
    // One click for each row climbed: flying off adds none.
    EXPECT_EQ(timesPlayed("Tap Button.ogg"), TreeEntry::rows);
}

TEST_F(TreeClimb, ARowWithNothingRightIsNotAvailable) {
    Value entry = sampleEntry("tree_jump.plist", "EYES");
    Value row = entry["Row_5"];
    for (int slot = 1; slot <= TreeEntry::slots; ++slot) {
        Value object = row["Object_" + std::to_string(slot)];
        // With 99 in each slot the fifth row has no right thing left, and that one row is enough
        // to refuse the entry.
        object.set("Tag", 99);
        row.set("Object_" + std::to_string(slot), object);
    }
    entry.set("Row_5", row);
    writeData("tree_jump.plist", Dictionary{{"EYES", entry}});
    EXPECT_TRUE(isUnavailable(worksheetOf("Tree_Jump", "EYES")));
}

}  // namespace
}  // namespace zuvo
