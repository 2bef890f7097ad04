/*
 * Checks the counting boat in two parts: the tables of levels and deck places without a screen,
 * then the game itself. In the game a number is dragged onto the boat's panel, a wrong one tips
 * the boat and the right one levels it. Timing matters, because the boat is still sailing in when
 * touches are first accepted.
 */
#include "activities/numbers/counting_number_boat.h"
#include "dispatch/worksheet_table.h"
#include "engine/input/input.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

using Boat = counting_number_boat;

TEST(BoatPassengers, EveryCountHasAPlaceForEachPassengerOnTheDeck) {
    for (int count = 1; count <= 20; ++count) {
        const auto& places = passengerPlaces(count);
        EXPECT_EQ(places.size(), count);
        for (const Vec2 place : places)
            EXPECT_TRUE(place.x >= 90 && place.x <= 550 && place.y >= 354 && place.y <= 457);
    }
    // A level's index is not its count: level 3 carries seven passengers, while level 20 happens
    // to carry twenty. Past the last level the result is null.
    EXPECT_EQ(boatLevel(3)->count, 7);
    EXPECT_EQ(boatLevel(20)->count, 20);
    EXPECT_EQ(boatLevel(21), nullptr);
}

class CountingBoat : public AppTest {
protected:
    // Finds the worksheet whose level index is fixed, passing over entries that draw their
    // arguments. It returns 0 when none matches.
    static int worksheetFor(int index) {
        for (const WorksheetEntry& entry : WorksheetTable::entries()) {
            if (entry.activity == "counting_number_boat" && entry.draw == ArgumentDraw::none &&
                std::get<int>(entry.outcomes.front().front()) == index) {
                return entry.number;
            }
        }
        return 0;
    }

    const Boat& boat() { return screen<Boat>(); }

    const Boat::Tile& tile(int value) {
        for (const auto& tile : boat().tiles()) {
            if (tile.value == value) return tile;
        }
        return boat().tiles().front();
    }

    // Takes the first tile above the count, or the first below it, so that both directions of tilt
    // can be tried. If there is none, the first tile stands in.
    const Boat::Tile& wrongTile(int count, bool heavier) {
        for (const auto& tile : boat().tiles()) {
            if (heavier ? tile.value > count : tile.value < count) return tile;
        }
        return boat().tiles().front();
    }

    void put(const Boat::Tile& tile) {
        // Aims 40 units off the panel's centre. The wait lets the tilt finish before a test reads
        // the rotation.
        drag(tile.number->frameBox().centre(), boat().panel().box().centre() - Vec2{0, 40});
        wait(1.1);
    }
};

TEST_F(CountingBoat, IsPlayedToTheStarsAndEachWrongNumberCostsOne) {
    EXPECT_EQ(play(worksheetFor(3)), 5);
    EXPECT_EQ(play(worksheetFor(20), 3), 3);
}

TEST_F(CountingBoat, AWrongNumberTipsTheBoatAndStaysOnItsBoardUntilTheNext) {
    open(worksheetFor(3));  // seven bananas
    wait(6.5);
    EXPECT_EQ(boat().passengers().size(), 7);
    drag(tile(7).number->frameBox().centre(), {512, 400});  // into the water
    EXPECT_EQ(errors(), 0);
    // The distance from the first tile is the index of this one's home. It works because tile()
    // returns a reference into the list and not a copy.
    const auto slot = static_cast<std::size_t>(&tile(7) - boat().tiles().data());
    EXPECT_EQ(tile(7).number->position(), Boat::tileHomes[slot]);

    for (const bool heavier : {true, false}) {
        const auto& wrong = wrongTile(7, heavier);
        put(wrong);
        EXPECT_FLOAT_EQ(boat().boat().rotation(),
                        static_cast<float>(BalanceCount::ofBoat(7).tiltFor(wrong.value)));
        // The wrong number stays written on the panel while its tile is visible again. The second
        // round then replaces it without a reset.
        EXPECT_EQ(boat().panelNumber().name(), "Number_" + std::to_string(wrong.value) + ".png");
        EXPECT_TRUE(wrong.number->visible());
    }
    EXPECT_EQ(errors(), 2);
    put(tile(7));
    // Time for the boat to come level again after the right number.
    wait(0.5);
    EXPECT_TRUE(boat().solved());
    EXPECT_FLOAT_EQ(boat().boat().rotation(), 0);
    EXPECT_FALSE(tile(7).number->visible());
    EXPECT_EQ(timesPlayed("7.ogg"), 1);
}

// The boat berths at 6 s, but touches come on at 3.5 s: by then every passenger and the panel are in sight.
TEST_F(CountingBoat, WhenTouchesComeEveryPassengerCanBeSeen) {
    open(worksheetFor(20));
    const Seconds opened = now();
    ASSERT_TRUE(waitUntil(input::enabled, 5));
    EXPECT_NEAR(now() - opened, 3.5, 0.02);
    ASSERT_EQ(boat().passengers().size(), 20U);
    for (const Sprite* passenger : boat().passengers()) EXPECT_GE(passenger->frameBox().left(), 0);
    EXPECT_LE(boat().panel().frameBox().right(), 1024);
    // Still under way at this moment, so passengers are checked on a moving boat.
    EXPECT_NE(boat().boat().position(), (Vec2{0, 0}));
    // Waits for what is left of the six seconds: after touches at 3.5 that is another 2.5.
    wait(6 - (now() - opened));
    EXPECT_NEAR(boat().boat().position().x, 0, 5);  // berthed, but for its rocking
}

}  // namespace
}  // namespace zuvo
