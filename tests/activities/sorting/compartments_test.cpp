/*
 * Drives the train and cloud sorting screens, which expose the same CompartmentGame, through one
 * fixture template. A test builds an entry in memory, and openWith() writes it as the data file,
 * opens the worksheet and waits until the train stands. Things are then dragged from where their
 * holders are at that moment, and the errors, sounds, flight copies and stars are checked.
 * Compartments count from 1 in an entry but from 0 in the game and in dragInto(). The last test
 * opens no worksheet: it writes broken entries and calls both createScene functions directly.
 */
#include <fmt/core.h>

#include "activities/sorting/cloud_sorting_view.h"
#include "activities/sorting/train_view.h"
#include "app/navigation.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

Value compartment(const std::string& name) {
    return Dictionary{{"ImageName", name}, {"Label", "fruit"}, {"ImageSize", 100}};
}

Value thing(const std::string& name, int compartment) {
    return Dictionary{{"ImageName", name}, {"WhicCompartment", compartment}, {"ImageSize", 100}};
}

// Two compartments, and things that belong to them by these numbers; every thing shows one picture,
// but for the words in `words` at those places.
Value entry(const std::vector<int>& homes, const std::map<int, std::string>& words = {},
            int compartments = 2) {
    const std::string picture = "Apple.png";
    Dictionary wagons;
    // Keys count from 1, so 2 gives Compartment1 and Compartment2, and 0 leaves the dictionary
    // empty, which the refusal test relies on.
    for (int n = 1; n <= compartments; ++n) wagons.set(fmt::format("Compartment{}", n), compartment(picture));
    Dictionary things;
    for (std::size_t index = 0; index < homes.size(); ++index) {
        // Places in `words` count from 0 while object keys count from 1: {1, "sun"} gives Object2
        // the name "LABELsun", and the others keep the picture.
        const auto word = words.find(static_cast<int>(index));
        things.set(fmt::format("Object{}", index + 1),
                   thing(word == words.end() ? picture : "LABEL" + word->second, homes[index]));
    }
    return Dictionary{{"Comparment", wagons}, {"ImageData", things}};
}

// The data file, activity and key are chosen from Screen at compile time, so the same helpers
// serve both screens and only the expected costs and times differ between the tests.
template <class Screen>
class Compartments : public AppTest {
protected:
    static constexpr bool train = std::is_same_v<Screen, Train_View>;
    static constexpr const char* file = train ? "TrainView.plist" : "Cloud_Sorting.plist";
    static constexpr const char* activity = train ? "Train_View" : "Cloud_Sorting_View";
    static constexpr const char* key = train ? "Game_12" : "Heavy_Light";

    // The file must be written before the worksheet is opened. A failed ASSERT leaves only this
    // function, so the calling test would still run on.
    void openWith(const Value& entry) {
        writeData(file, Dictionary{{key, entry}});
        open(worksheetOf(activity, key));
        ASSERT_EQ(scene(), activity);
        ASSERT_TRUE(waitUntil([&] { return game().trainStands(); }, 7));
    }

    const CompartmentGame& game() const { return screen<Screen>().game(); }
    const CompartmentThing& thingAt(int index) const { return game().things().at(index); }
    // `compartment` counts from 0: a thing whose home is 2 in the entry belongs in compartment 1.
    // The drag starts at the holder's present place, so it also follows a holder that has moved.
    void dragInto(int index, int compartment) {
        drag(thingAt(index).holder.frameBox().centre(), game().compartmentCentre(compartment));
    }
    int placed() const {
        return static_cast<int>(std::ranges::count_if(game().things(), &CompartmentThing::placed));
    }

    // The flight copies on their way into a compartment, by the order of their placing.
    std::vector<Sprite*> inFlight() const { return game().inFlight(); }
};

using TrainWagons = Compartments<Train_View>;
using CloudWagons = Compartments<Cloud_Sorting_View>;

// Thing 0 has home 1, which is compartment 0, so a drop on compartment 1 is wrong and costs 2. The
// tap then adds 1, which makes 3.
TEST_F(TrainWagons, AWrongCompartmentCostsTwoAndATapOneWithoutASound) {
    openWith(entry({1, 2, 1}));
    dragInto(0, 1);
    EXPECT_EQ(errors(), 2);
    // The sum of the three counts accepts whichever of these sounds is played, but only one of
    // them and only once.
    EXPECT_EQ(timesPlayed("No.ogg") + timesPlayed("ohono.ogg") + timesPlayed("wrong_ans123.ogg"), 1);
    tap(thingAt(1).holder);
    EXPECT_EQ(errors(), 3);
    EXPECT_EQ(timesPlayed("No.ogg") + timesPlayed("ohono.ogg") + timesPlayed("wrong_ans123.ogg"), 1);
    wait(0.05);
    EXPECT_TRUE(thingAt(0).picture.visible());
    EXPECT_EQ(placed(), 0);
}

// With five things the fourth waits at x 1200 until the first three are placed. Within 2.6 s it
// stands at 412 and the fifth 200 further on at 612.
TEST_F(TrainWagons, ThreeThingsAtATimeAndTheTrainLeavesWithTheLast) {
    openWith(entry({1, 2, 1, 2, 1}));
    EXPECT_EQ(thingAt(3).holder.position(), (Vec2{1200, 93}));
    // entry.compartment already counts from 0, so it can go to dragInto() as it is.
    for (int index = 0; index < 3; ++index) dragInto(index, thingAt(index).entry.compartment);
    wait(2.6);
    EXPECT_EQ(thingAt(3).holder.position(), (Vec2{412, 93}));
    EXPECT_EQ(thingAt(4).holder.position(), (Vec2{612, 93}));
    dragInto(3, 1);
    dragInto(4, 0);
    EXPECT_EQ(errors(), 0);
    // The failed wait has itself used up 5.4 s, so together the two lines put the stars between
    // 5.4 and 5.7 s after the last drop.
    EXPECT_FALSE(waitUntil([&] { return stars() > 0; }, 5.4));
    EXPECT_TRUE(waitUntil([&] { return stars() == 5; }, 0.3));
}

TEST_F(TrainWagons, APlacedThingCannotBePickedAgainWhileItsHolderFalls) {
    openWith(entry({1, 2, 1}));
    dragInto(0, 0);
    // The second drag starts on the holder of the thing just placed. Still one placed thing, one
    // flight copy and one tap sound show that it picked nothing up.
    drag(thingAt(0).holder.frameBox().centre(), game().compartmentCentre(0));
    EXPECT_EQ(placed(), 1);
    EXPECT_EQ(inFlight().size(), 1U);
    EXPECT_EQ(timesPlayed("Tap Button.ogg"), 1);
}

TEST_F(TrainWagons, APictureAfterAWordFliesWithoutItAndAWordFliesAtItsOwnSize) {
    // The three things share compartment 1 so that they can be dropped in a row; only the middle
    // one, at place 1, is a word.
    openWith(entry({1, 1, 1}, {{1, "sun"}}));
    dragInto(0, 0);
    dragInto(1, 0);
    dragInto(2, 0);
    const auto copies = inFlight();
    ASSERT_EQ(copies.size(), 3U);
    // Counts the Label children of a copy; dynamic_cast gives null for a node of another kind.
    const auto words = [](const Sprite* copy) {
        const auto children = copy->children();
        return std::ranges::count_if(children,
                                     [](Node* child) { return dynamic_cast<Label*>(child) != nullptr; });
    };
    EXPECT_EQ(words(copies[1]), 1);
    EXPECT_EQ(copies[1]->scale(), 1);
    EXPECT_EQ(words(copies[2]), 0);
    EXPECT_EQ(copies[2]->opacity(), 255);
}

// A miss costs 1 here where a wrong compartment costs 2 on the train. The sound follows the drop
// with a delay, so the count is still 0 right after it and 1 after 0.15 s, while the tap leaves it
// at 1.
TEST_F(CloudWagons, AMissCostsOneAndOnlyADropOnAWagonSoundsWrong) {
    openWith(entry({1, 2, 1}));
    const auto wrongSounds = [&] {
        return timesPlayed("No.ogg") + timesPlayed("ohono.ogg") + timesPlayed("wrong_ans123.ogg");
    };
    dragInto(0, 1);
    EXPECT_EQ(errors(), 1);
    EXPECT_EQ(wrongSounds(), 0);
    wait(0.15);
    EXPECT_EQ(wrongSounds(), 1);
    tap(thingAt(1).holder);
    wait(0.15);
    EXPECT_EQ(errors(), 2);
    EXPECT_EQ(wrongSounds(), 1);
}

TEST_F(CloudWagons, APlacedCloudDriftsAwayAndTheStarsComeOnceTheTrainHasLeft) {
    // Two things are enough here, while the train refuses an entry with fewer than three.
    openWith(entry({1, 2}));
    dragInto(0, 0);
    wait(1);
    drag(thingAt(0).holder.frameBox().centre(), game().compartmentCentre(0));
    EXPECT_EQ(placed(), 1);
    EXPECT_EQ(errors(), 0);
    dragInto(1, 1);
    // The two waits bracket the stars between 8.3 and 8.7 s after the last drop; the next test
    // narrows this to the frame.
    EXPECT_FALSE(waitUntil([&] { return stars() > 0; }, 8.3));
    EXPECT_TRUE(waitUntil([&] { return stars() == 5; }, 0.4));
}

// The train's departure ends the worksheet at once, and the stars show 8.5 s after the last
// placement, not a frame later.
TEST_F(CloudWagons, TheStarsShowEightAndAHalfSecondsAfterTheLastPlacementToTheFrame) {
    openWith(entry({1, 2}));
    dragInto(0, 0);
    wait(1);
    dragInto(1, 1);
    ASSERT_EQ(placed(), 2);
    // Read once the drag is over, so the time the drag takes does not count towards the 8.5 s.
    const Seconds placedAt = now();
    ASSERT_TRUE(waitUntil([&] { return stars() > 0; }, 10));
    // A frame at 60 a second lasts about 0.017 s, so a tolerance of 0.005 s catches a slip of a
    // single frame.
    EXPECT_NEAR(now() - placedAt, 8.5, 0.005);
}

TEST_F(TrainWagons, AnEntryThatCouldNeverBeFinishedIsNotAvailable) {
    // Writes the same broken entry to both data files and states for each screen whether it must
    // refuse it, since the limits of the two differ.
    const auto refused = [&](const Value& broken, bool byTrain, bool byClouds) {
        writeData("TrainView.plist", Dictionary{{"Game_12", broken}});
        writeData("Cloud_Sorting.plist", Dictionary{{"Heavy_Light", broken}});
        // Only WorksheetUnavailable counts as a refusal; another exception passes through and
        // fails the test.
        const auto fails = [](auto create) {
            try {
                create();
            } catch (const WorksheetUnavailable&) {
                return true;
            }
            return false;
        };
        EXPECT_EQ(fails([] { Train_View::createScene("Game_12"); }), byTrain);
        EXPECT_EQ(fails([] { Cloud_Sorting_View::createScene("Heavy_Light"); }), byClouds);
    };
    refused(entry({1, 3, 1}), true, true);  // a compartment that is not there
    // Homes count from 1, so 0 is out of range at the lower end as 3 is at the upper end with two
    // compartments.
    refused(entry({1, 0, 1}), true, true);
    refused(entry({1, 2, 1}, {}, 5), true, true);
    refused(entry({1, 2, 1}, {}, 0), true, true);
    // Keeps the compartments but has no ImageData at all.
    refused(Dictionary{{"Comparment", entry({1})["Comparment"]}}, true, true);
    refused(entry({1, 2}), true, false);                   // fewer than three things wait below a train
    refused(entry(std::vector<int>(13, 1)), false, true);  // twelve clouds at most
    // Thirteen things are still accepted by the train, but 21 are too many for both screens.
    refused(entry(std::vector<int>(21, 1)), true, true);
}

}  // namespace
}  // namespace zuvo
