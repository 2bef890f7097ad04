/*
 * Drives the two themed question screens, the road and the house, with taps and a clock that the
 * test moves on, and checks which taps count as answers and when. A test opens a worksheet, waits
 * until the screen takes input, then taps the place that the screen's own options give for a right
 * or a wrong answer. At the house the door must be tapped first and four seconds must pass before
 * an option can be answered. The last test rewrites the road's data and asks only whether the
 * worksheet is refused.
 */
#include "activities/themed_road_house/house_select_ans.h"
#include "activities/themed_road_house/road_select_answer.h"
#include "engine/audio/audio.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Option = ThemedQuestionGame::Option;

class ThemedQuestion : public AppTest {
protected:
    const int road = worksheetOf("road_select_answer", "hand");
    const int house = worksheetOf("house_select_ans", "Hand");

    // Reads the place from the live screen, so a test need not know the layout. The first option
    // whose flag matches is taken; if there is none, the throw fails the test instead of tapping a
    // made-up point.
    template <class Screen>
    Vec2 option(bool right) {
        for (const Option& each : screen<Screen>().game().options()) {
            if (each.right == right) return each.picture->box().centre();
        }
        throw std::logic_error("no such option");
    }

    void openTheDoor() {
        tap(screen<house_select_ans>().frame().door());
        // Input stays shut while the door opens: it is still disabled after 3.9 seconds and a tap
        // counts at 4.
        wait(4);
    }
};

TEST_F(ThemedQuestion, WrongTapsCostStarsOnTheRoadAndAtTheHouse) {
    EXPECT_EQ(play(road, 3), 3);
    EXPECT_EQ(play(house, 3), 3);
}

TEST_F(ThemedQuestion, TheRoadWaitsForTheCompanionToLand) {
    open(road);
    // The same tap is tried on both sides of the five-second mark: at 4.9 it is ignored, at 5 it
    // answers.
    wait(4.9);
    tap(option<road_select_answer>(true));
    EXPECT_FALSE(screen<road_select_answer>().game().answered());
    wait(0.1);
    tap(option<road_select_answer>(true));
    EXPECT_TRUE(screen<road_select_answer>().game().answered());
}

TEST_F(ThemedQuestion, OnceAnsweredNothingMoreCounts) {
    open(road);
    wait(5);
    tap(option<road_select_answer>(true));
    wait(1);
    tap(option<road_select_answer>(false));
    wait(3);  // the board is gone, but its options keep their places
    tap(option<road_select_answer>(false));
    EXPECT_EQ(errors(), 0);

    open(house);
    wait(5);
    openTheDoor();
    tap(option<house_select_ans>(true));
    wait(1);
    tap(option<house_select_ans>(false));
    EXPECT_EQ(errors(), 0);
}

TEST_F(ThemedQuestion, TheFootstepsEndWithTheScene) {
    open(road);
    wait(5);
    tap(option<road_select_answer>(true));
    wait(3);
    // The loop must be running here, or the empty list after the change of scene would prove
    // nothing.
    EXPECT_THAT(audio::looping(), ElementsAre("foot step on road.ogg"));
    open(house);
    wait(0.1);
    EXPECT_THAT(audio::looping(), IsEmpty());
}

TEST_F(ThemedQuestion, TheQuestionStandsBehindTheDoor) {
    open(house);
    wait(5);
    const Vec2 right = option<house_select_ans>(true);
    // A tap on the option's place before the door is opened must do nothing. The count of three
    // button sounds below leaves no room for it.
    tap(right);
    tap(screen<house_select_ans>().frame().door());
    wait(3.9);
    EXPECT_FALSE(input::enabled());
    wait(0.1);
    tap(right);
    EXPECT_TRUE(screen<house_select_ans>().game().answered());

    wait(4);
    const Sprite& handle = *screen<house_select_ans>().frame().handle();
    tap(handle);
    EXPECT_EQ(timesPlayed("Tap Button.ogg"), 3);  // the door, the answer and the handle
    wait(10.9);
    EXPECT_THAT(audio::looping(), IsEmpty());
    EXPECT_EQ(timesPlayed("opendoor.ogg"), 1);
    wait(2.2);
    EXPECT_EQ(stars(), 5);
}

TEST_F(ThemedQuestion, RefusesAQuestionThatCouldNeverBeAnswered) {
    const Value sample = sampleEntry("road_QueAns.plist", "hand");
    const Value option = sample["Answer"]["Option1"];
    const auto answers = [&](int count) {
        Value answers = Dictionary{};
        for (int number = 1; number <= count; ++number)
            answers.set("Option" + std::to_string(number), option);
        return answers;
    };
    struct Case {
        int options;
        int right;
        bool unavailable;
    };
    // Only four options with the fourth one right can open. Five are refused although Option1
    // exists, none leaves nothing to choose, and a right answer of 3 among two, or of 0 where
    // numbering starts at 1, names no option.
    for (const auto& [options, right, unavailable] :
         {Case{4, 4, false}, Case{5, 1, true}, Case{0, 1, true}, Case{2, 3, true}, Case{1, 0, true}}) {
        Value entry = sample;
        entry.set("Answer", answers(options));
        entry.set("RightAns", right);
        writeData("road_QueAns.plist", Dictionary{{"hand", entry}});
        EXPECT_EQ(isUnavailable(road), unavailable) << options << " options, right " << right;
    }
}

}  // namespace
}  // namespace zuvo
