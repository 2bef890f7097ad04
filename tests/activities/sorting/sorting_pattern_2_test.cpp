/*
 * Plays the worksheet where ten things are given to a boy or a girl by dragging them to that
 * child's bubble. The fixture opens the key just after touches begin at 4 s, thingOf() finds an
 * unsorted thing by its owner, and give() waits for touches before it drags. That wait matters,
 * since touches go off after each thing given. The tests check costs, the timing of the end, the
 * drifting clouds and an entry that is refused.
 */
#include "activities/sorting/sorting_pattern_2.h"

#include "app/navigation.h"
#include "engine/input/input.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

class BoyOrGirl : public AppTest {
protected:
    void openKey() {
        open(worksheetOf("sorting_pattern_2", "red_yellow"));
        wait(4.1);
    }

    SortedThing& thingOf(bool boys) {
        for (SortedThing* thing : nodes<SortedThing>()) {
            if (!thing->sorted && thing->entry.boys == boys) return *thing;
        }
        throw std::runtime_error("nothing of theirs is left");
    }
    void give(SortedThing& thing, bool toTheBoy) {
        // Touches come back 1.1 s after a thing is given, so 2 s are enough. The thing's position
        // is read only after the wait, when it has come to rest.
        ASSERT_TRUE(waitUntil(input::enabled, 2));
        drag(thing.position(), toTheBoy ? sorting_pattern_2::boysTarget : sorting_pattern_2::girlsTarget);
    }
};

TEST_F(BoyOrGirl, TouchesComeAfterFourSeconds) {
    open(worksheetOf("sorting_pattern_2", "red_yellow"));
    wait(3.9);
    EXPECT_FALSE(input::enabled());
    wait(0.2);
    EXPECT_TRUE(input::enabled());
}

TEST_F(BoyOrGirl, TheOtherBubbleCostsOneAndNoBubbleNothing) {
    openKey();
    SortedThing& thing = thingOf(false);
    give(thing, true);
    EXPECT_EQ(errors(), 1);
    wait(0.5);
    // The thing must be back at its home 0.5 s after the wrong bubble refused it.
    EXPECT_EQ(thing.position(), thing.entry.home);
    ASSERT_TRUE(waitUntil(input::enabled, 1));
    drag(thing.position(), {512, 300});
    EXPECT_EQ(errors(), 1);
    EXPECT_FALSE(thing.sorted);
}

TEST_F(BoyOrGirl, TenThingsGivenAwayEndTheWorksheetSevenSecondsLater) {
    openKey();
    for (int given = 0; given < 10; ++given) {
        // Even turns go to the boy and odd ones to the girl, so five things of each owner are
        // needed.
        const bool boys = given % 2 == 0;
        give(thingOf(boys), boys);
    }
    EXPECT_EQ(errors(), 0);
    // The stars must come between 6.7 and 7.2 s after the last thing.
    EXPECT_FALSE(waitUntil([&] { return stars() > 0; }, 6.7));
    EXPECT_TRUE(waitUntil([&] { return stars() == 5; }, 0.5));
}

// Touches come back 1.1 s after the tenth thing as after every other, once it has flown to its owner: no
// thing is left to take, but the HUD's buttons hear until the star screen.
TEST_F(BoyOrGirl, AfterTheTenthThingTouchesComeBackAsAfterEveryOther) {
    openKey();
    for (int given = 0; given < 10; ++given) {
        const bool boys = given % 2 == 0;
        give(thingOf(boys), boys);
    }
    const Finale finale = waitForTheStars();
    EXPECT_NEAR(finale.touchesBack, 1.1, 0.02);
    EXPECT_NEAR(finale.starScreen, 6.9, 0.02);
}

TEST_F(BoyOrGirl, EachCloudDriftsBackToItsOwnStart) {
    openKey();
    std::vector<Node*> clouds;
    for (Node* node : nodes<Sprite>()) {
        if (node->name() == "car_rep_step1_cloud1.png") clouds.push_back(node);
    }
    ASSERT_EQ(clouds.size(), 2U);
    // Both clouds use the same picture, so they are told apart only by their order in the scene:
    // the first starts at -150 and the second at -200.
    const std::array<float, 2> starts{-150, -200};
    std::array<bool, 2> back{};
    std::array<float, 2> last{clouds[0]->position().x, clouds[1]->position().x};
    // Looks at each frame for 25 s. With longer steps a cloud would already have moved on from its
    // start when it is seen, and the exact comparison would fail.
    for (int frame = 0; frame < 60 * 25; ++frame) {
        wait(1.0 / 60);
        for (int cloud = 0; cloud < 2; ++cloud) {
            const float x = clouds[cloud]->position().x;
            // The clouds drift to the right, so a smaller x than in the frame before means that
            // the cloud has just been put back.
            if (x < last[cloud]) {
                EXPECT_EQ(x, starts[cloud]);
                back[cloud] = true;
            }
            last[cloud] = x;
        }
    }
    // Without this, clouds that never came back would pass, since the comparison in the loop would
    // not have run.
    EXPECT_TRUE(back[0] && back[1]);
}

TEST_F(BoyOrGirl, AThingOfNobodyIsNotAvailable) {
    Value entry = sampleEntry("sorting_girlboy.plist", "red_yellow");
    Value owners = entry["Tag"];
    // Only this one owner is changed, which shows that a single thing belonging to neither child
    // is enough to refuse the entry.
    owners.set("object_3", 253);
    entry.set("Tag", owners);
    writeData("sorting_girlboy.plist", Dictionary{{"red_yellow", entry}});
    EXPECT_THROW(sorting_pattern_2::createScene("red_yellow"), WorksheetUnavailable);
}

}  // namespace
}  // namespace zuvo
