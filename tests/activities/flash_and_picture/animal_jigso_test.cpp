/*
 * Plays the animal search on records that the tests write themselves, so that the goal and each
 * animal's place and tag are known. The record has to be written before the worksheet is opened,
 * and touches are accepted only some nine seconds after that, which start waits out. The tests
 * then drag the landscape or tap animals and watch the input switch, the scroll offset and the
 * stars. The last two use the sample data instead.
 */
#include "activities/flash_and_picture/animal_jigso.h"

#include "engine/storage/property_list.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

constexpr Vec2 first{400, 250};
constexpr Vec2 second{700, 250};

class AnimalSearch : public AppTest {
protected:
    const int worksheet = worksheetOf("animal_jigso", "Game_1");

    // Each animal is its place and its tag.
    void writeEntry(int goal, const std::vector<std::pair<Vec2, int>>& animals) {
        Value list;
        for (const auto& [place, tag] : animals) {
            // The size before the insertion gives the number, so the keys run name_1, name_2 and
            // so on in the order of the list.
            list.set("name_" + std::to_string(list.size() + 1), Dictionary{{"Image", "turtleAnimal.png"},
                                                                           {"PosX", place.x},
                                                                           {"PosY", place.y},
                                                                           {"Tag", tag},
                                                                           {"ZOrder", 8},
                                                                           {"Scale", 1.0},
                                                                           {"Sound", ""}});
        }
        const Dictionary entry{{"Animal_List", list}, {"Text", "Find"}, {"Right_Ans", goal}};
        writeData("animal_type.plist", Dictionary{{"Game_1", entry}});
    }

    void start() {
        open(worksheet);
        // Input is still off at 8.9 s and the test goes on at 9.1 s, which brackets the moment at
        // which touches open.
        wait(8.9);
        EXPECT_FALSE(input::enabled());
        wait(0.2);
    }

    float scrolled() { return node("sky.png").parent()->position().x; }
};

TEST_F(AnimalSearch, ASidewaysDragScrollsWithinTheLandscapeAndIsNoTap) {
    writeEntry(1, {{first, 1}});
    start();
    drag(first, first + Vec2{20, 0});
    EXPECT_EQ(scrolled(), 0);
    drag(first, first - Vec2{300, 0});
    EXPECT_NEAR(scrolled(), -300, 0.01);
    // A drag of 980 to the left from -300 would reach -1280, but the landscape stops at -1024.
    drag({1000, 300}, {20, 300});
    EXPECT_EQ(scrolled(), -1024);
    EXPECT_EQ(timesPlayed("Tap Button.ogg"), 0);
}

TEST_F(AnimalSearch, ADecoyCostsNothingAndTouchesStayOffAfterTheLastFind) {
    // Tag 0 marks the decoy and the goal is a number of finds, so one of the two animals tagged 1
    // ends the game.
    writeEntry(1, {{first, 0}, {second, 1}, {{900, 250}, 1}});
    start();
    tap(first);
    EXPECT_FALSE(input::enabled());
    wait(1.6);
    tap(second);
    wait(2.9);
    EXPECT_FALSE(input::enabled());
    wait(0.2);
    EXPECT_EQ(stars(), 5);
}

TEST_F(AnimalSearch, AnAnimalIsFoundOnceThoughADecoyReopensTouchesEarly) {
    writeEntry(3, {{first, 0}, {first, 1}, {second, 1}, {{900, 250}, 1}});
    start();
    tap(first);
    wait(1.45);
    tap(second);
    wait(0.1);
    ASSERT_TRUE(input::enabled());
    // Only two different places have been tapped, so the goal of 3 could be met only if this
    // repeat counted as another find.
    tap(second);
    wait(5);
    EXPECT_EQ(stars(), 0);
}

TEST_F(AnimalSearch, NeedsAGoalThatCanBeReached) {
    // A goal of 0 asks for nothing, and 2 is too many: of the three animals one is a decoy and one
    // is out of reach.
    for (const int goal : {0, 2}) {
        writeEntry(goal, {{first, 1}, {second, 0}, {{2200, 250}, 1}});  // the last is beyond the landscape
        EXPECT_TRUE(isUnavailable(worksheet)) << goal;
    }
}

TEST_F(AnimalSearch, EverySampleTitleFitsItsBoard) {
    const Value entries = readPropertyList("animal_type.plist").value();
    for (const auto& [key, entry] : entries.members()) {
        open(worksheetOf("animal_jigso", key));
        EXPECT_LT(node(entry["Text"].asText()).box().size.height, 96) << key;
    }
}

TEST_F(AnimalSearch, TheRiversOwnDucksHideWhileDucksAreSought) {
    open(worksheetOf("animal_jigso", "Game_38"));
    // The ducks are hidden by opacity and can still be looked up, while the fish beside them stay
    // in full view.
    EXPECT_EQ(node("Duck.json").opacity(), 0);
    EXPECT_EQ(node("fish_Red.json").opacity(), 255);
}

}  // namespace
}  // namespace zuvo
