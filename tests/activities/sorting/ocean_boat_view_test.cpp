/*
 * Plays the boat worksheet, where things are thrown into the water and four right ones must be
 * dragged to the seats on a fish. A test opens a key, waits with waitForThing() for a right or
 * wrong thing that can be picked alone, and lets it go with dropAt(). The results are read from
 * the scene tree: seated copies are PictureOrWord nodes that are neither ThrownThing nor children
 * of the number panel, and the hint is the panel's first child. Several tests alter a sample entry
 * first, and the last one checks which altered entries are refused.
 */
#include "activities/sorting/ocean_boat_view.h"

#include <fmt/core.h>

#include "app/navigation.h"
#include "engine/input/input.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

class Boat : public AppTest {
protected:
    void openKey(const std::string& key) {
        open(worksheetOf("Ocean_Boat_View", key));
        wait(10);  // the fish with the seats has arrived
    }

    // An entry of the sample content, changed and written back as the only one.
    void openChanged(const std::string& key, const std::function<void(Value&)>& change,
                     const std::string& sampleKey = "") {
        // An empty sampleKey means that the sample is taken from the same key that it is written
        // back under.
        Value entry = sampleEntry("Ocean_Boat.plist", sampleKey.empty() ? key : sampleKey);
        change(entry);
        writeData("Ocean_Boat.plist", Dictionary{{key, entry}});
        openKey(key);
    }

    const Ocean_Boat_View& boat() const { return screen<Ocean_Boat_View>(); }

    // A thing in the water that the finger can take alone.
    ThrownThing& waitForThing(bool right) {
        ThrownThing* found = nullptr;
        const bool seen = waitUntil(
            [&] {
                const auto all = nodes<ThrownThing>();
                for (ThrownThing* thing : all) {
                    const Vec2 point = thing->frameBox().centre();
                    // The count includes the thing itself, so 1 means that nothing else covers its
                    // centre. With 2, a drag from that point could pick up the other one.
                    const auto met = std::ranges::count_if(all, [&](auto* it) { return it->covers(point); });
                    // The band from 100 to 440 keeps well inside the water: a later test shows a
                    // touch at y 470 still picks a thing, while 485 and 50 do not.
                    if (boat().isRight(*thing) == right && met == 1 && point.y > 100 && point.y < 440 &&
                        input::enabled()) {
                        found = thing;
                        return true;
                    }
                }
                return false;
            },
            120);
        if (!seen) throw std::runtime_error("no such thing comes");
        return *found;
    }

    // Lets the thing go with its centre (which rides 50 above the finger) at `centre`.
    void dropAt(const ThrownThing& thing, Vec2 centre) {
        // For a centre of (500, 400) the finger lets go at (500, 350).
        drag(thing.frameBox().centre(), centre - Vec2{0, 50});
    }

    Vec2 seatPlace(int seat) const { return shown("Ocean_Star.png").at(seat)->frameBox().centre(); }

    // The seat that each seated copy sits on, by the order of seating.
    std::vector<int> seated() const {
        std::vector<int> seats;
        for (PictureOrWord* copy : nodes<PictureOrWord>()) {
            // A ThrownThing is found as a PictureOrWord too and has to be left out, as does the
            // hint, which hangs on the number panel. What remains are the seated copies, whose tag
            // is the seat number from 0.
            if (!dynamic_cast<ThrownThing*>(copy) && copy->parent() != &node("bg_Number_Panal.png")) {
                seats.push_back(copy->tag());
            }
        }
        return seats;
    }

    PictureOrWord& hint() const {
        return *dynamic_cast<PictureOrWord*>(node("bg_Number_Panal.png").children().at(0));
    }
};

TEST_F(Boat, ARightThingTakesTheFreeSeatUnderItElseTheFirstFree) {
    openKey("Game_12");
    // The first thing takes seat 2 under it. The second is dropped far away and gets seat 0, the
    // first free one; the third is dropped on the taken seat 2 and gets seat 1. Hence the order 2,
    // 0, 1.
    dropAt(waitForThing(true), seatPlace(2));
    wait(0.3);
    dropAt(waitForThing(true), {100, 300});  // far from the fish
    wait(0.3);
    dropAt(waitForThing(true), seatPlace(2));  // taken
    wait(0.3);
    EXPECT_EQ(seated(), (std::vector{2, 0, 1}));
    EXPECT_EQ(errors(), 0);
    EXPECT_EQ(shown("Ocean_Star.png").at(2)->opacity(), 250);
}

TEST_F(Boat, AWrongThingCostsOneEachTimeItIsLetGoAndSinksFromThere) {
    openKey("Game_12");
    ThrownThing& thing = waitForThing(false);
    dropAt(thing, {500, 400});
    EXPECT_EQ(errors(), 1);
    wait(1);
    EXPECT_LT(thing.position().y, 400);
    // The second drag needs the thing still in the water, so there is no point in going on if it
    // has sunk below 100.
    ASSERT_GT(thing.position().y, 100);
    dropAt(thing, {500, 300});
    EXPECT_EQ(errors(), 2);
    EXPECT_TRUE(seated().empty());
}

TEST_F(Boat, OnlyATouchInTheWaterBelowTheBoatPicksAThing) {
    openKey("Game_12");
    ThrownThing& thing = waitForThing(true);
    // A thing that keeps sinking would change its position by itself, and the exact comparison
    // below could not show that the drag left it alone.
    thing.stopActions();
    for (const float y : {485.0f, 50.0f}) {
        thing.at({500, y});
        drag({500, y}, {500, 300});
        EXPECT_EQ(thing.position(), (Vec2{500, y}));
    }
    thing.at({500, 470});
    drag({500, 470}, {500, 300});
    // From y 470 the drag does pick the thing, and as a right one it takes a seat although it is
    // let go away from the fish.
    EXPECT_EQ(seated().size(), 1U);
}

// The hint voice goes on every 6 s from the set-up for as long as the scene lives, after the fourth seat too.
TEST_F(Boat, TheFourthSeatEndsTheThrowsAndTheHintButNotItsVoice) {
    openKey("Game_12");
    for (int seat = 0; seat < 4; ++seat) dropAt(waitForThing(true), seatPlace(seat));
    const auto thrown = nodes<ThrownThing>().size();
    EXPECT_FALSE(hint().visible());
    wait(1.1);
    EXPECT_EQ(timesPlayed("clapping-beginning-and-e.ogg"), 1);
    takeSounds();
    ASSERT_TRUE(waitUntil([&] { return stars() == 5; }, 5));
    // Things already in the water may sink away in the meantime, so the number may fall but must
    // not grow.
    EXPECT_LE(nodes<ThrownThing>().size(), thrown);
    const std::string voice =
        sampleEntry("Ocean_Boat.plist", "Game_12")["HintInfo"]["Image1"]["Label"].asText();
    // Seven seconds are longer than the 6 s between two hint voices, so at least one falls into
    // the wait wherever it starts.
    wait(7);
    EXPECT_GE(std::ranges::count(takeSounds(), voice), 1);
}

// The fourth seat taken while the character is in mid-throw: the thing he was about to throw stays in the
// boat.
TEST_F(Boat, NoThingIsThrownAfterTheFourthSeat) {
    openKey("Game_12");
    for (int seat = 0; seat < 3; ++seat) dropAt(waitForThing(true), seatPlace(seat));
    ThrownThing& last = waitForThing(true);
    // Drops the sounds of earlier throws; otherwise the wait for WaterPut.ogg could end at once on
    // an old one and the timing below would be off.
    takeSounds();
    ASSERT_TRUE(waitUntil([&] { return timesPlayed("WaterPut.ogg") > 0; }, 5));
    wait(1.6);  // the next throw has begun, and its thing is about to leave his hand
    dropAt(last, seatPlace(3));
    // Taken after the fourth seat is filled, so a thing found later that is not in this list must
    // have been thrown since.
    const auto before = nodes<ThrownThing>();
    wait(1.5);
    ASSERT_EQ(seated().size(), 4U);
    for (ThrownThing* thing : nodes<ThrownThing>()) EXPECT_TRUE(std::ranges::count(before, thing) == 1);
}

// Touches come on again 0.2 s after the fourth seat, though no thing can be picked; the
// completion keeps its time, and the star screen shows two seconds after it.
TEST_F(Boat, AfterTheFourthSeatTouchesComeBackButNoThingIsPicked) {
    for (const bool spinning : {false, true}) {
        SCOPED_TRACE(spinning ? "a spinning hint" : "a fixed hint");
        openChanged("Game_12", [&](Value& entry) { entry.set("HintAction", spinning); });
        for (int seat = 0; seat < 4; ++seat) dropAt(waitForThing(true), seatPlace(seat));
        // Hides the fixture's seated() within this loop; here it is the time of the fourth drop.
        const Seconds seated = now();
        // Ends on whichever comes first, so that missing touches do not hold the test up; the next
        // check then tells that it was the touches and not the stars.
        ASSERT_TRUE(waitUntil([&] { return input::enabled() || stars() > 0; }, 5));
        EXPECT_EQ(stars(), 0);
        EXPECT_NEAR(now() - seated, 0.2, 0.01);
        const auto all = nodes<ThrownThing>();
        if (!all.empty()) {
            const Vec2 point = all.front()->frameBox().centre();
            takeSounds();
            drag(point, point + Vec2{0, 60});
            // Picking a thing plays the tap sound, so its absence shows that the drag took
            // nothing.
            EXPECT_EQ(std::ranges::count(takeSounds(), "Tap Button.ogg"), 0) << "a thing was picked";
        }
        ASSERT_TRUE(waitUntil([&] { return stars() > 0; }, 5));
        EXPECT_NEAR(now() - seated, 4.0, 0.1);
    }
}

TEST_F(Boat, AThingThatSinksAwayLeavesTheScene) {
    openKey("Game_12");
    // The pointer is only compared with those in the scene and not followed, since the thing may
    // no longer exist by then.
    ThrownThing* first = nodes<ThrownThing>().at(0);
    const auto isGone = [&] {
        const auto all = nodes<ThrownThing>();
        return std::ranges::find(all, first) == all.end();
    };
    EXPECT_TRUE(waitUntil(isGone, 16));
}

TEST_F(Boat, ASpinningHintKeepsTouchesOffUntilItHasChanged) {
    openChanged("Game_12", [](Value& entry) { entry.set("HintAction", true); });
    dropAt(waitForThing(true), seatPlace(0));
    wait(0.3);
    // After 0.3 s the old hint, tag 0, is still up and touches are off. Once they come on, within
    // another 0.5 s, the hint must already be the next one, tag 1.
    EXPECT_FALSE(input::enabled());
    EXPECT_EQ(hint().tag(), 0);
    ASSERT_TRUE(waitUntil(input::enabled, 0.5));
    EXPECT_EQ(hint().tag(), 1);
}

TEST_F(Boat, APictureHintAfterAWrittenThingShowsItsOwnPicture) {
    const Value picture = sampleEntry("Ocean_Boat.plist", "Game_12")["HintInfo"]["Image1"];
    openChanged("Number_11", [&](Value& entry) {
        Value hints = entry["HintInfo"];
        // The first hint of Number_11 stays a word and the later ones become a picture, so a
        // single seated thing brings the change from word to picture.
        for (const char* later : {"Image2", "Image3", "Image4"}) hints.set(later, picture);
        entry.set("HintInfo", hints);
    });
    dropAt(waitForThing(true), seatPlace(0));
    EXPECT_EQ(hint().name(), picture["ImageName"].asText());
    EXPECT_FALSE(hint().showsWord());
    EXPECT_EQ(hint().opacity(), 255);
}

TEST_F(Boat, EvenNumbersWithAMovingHintCanStillBeFinished) {
    openChanged("Even_Number", [](Value& entry) { entry.set("HintAction", true); });
    for (int seat = 0; seat < 4; ++seat) dropAt(waitForThing(true), seatPlace(seat));
    EXPECT_EQ(seated().size(), 4U);
    EXPECT_EQ(errors(), 0);
}

TEST_F(Boat, AnOrdinaryKeySeatsItsFirstThingAndEvenNumbersSeatThemselvesLarger) {
    const struct {
        std::string key;
        bool asThrown;
        // Number_11 seats a copy of its first thing at scale 1.5 whichever thing was dropped, and
        // Even_Number seats the dropped thing itself at scale 2.
        float scale;
    } cases[] = {{"Number_11", false, 1.5}, {"Even_Number", true, 2}};
    for (const auto& [key, asThrown, scale] : cases) {
        openChanged(key, [](Value& entry) {
            Value things = entry["ImageInfo"];
            for (const char* later : {"Image2", "Image3", "Image4"}) {
                Value record = things[later];
                // Gives the later right things words of their own, such as "Image2", so the text
                // on the seat tells whether the first thing or the thrown one was seated.
                record.set("ImageName", fmt::format("LABEL{}", later));
                things.set(later, record);
            }
            entry.set("ImageInfo", things);
        });
        SCOPED_TRACE(key);
        ThrownThing& thing = waitForThing(true);
        // Copied before the drop, so that nothing the drop does to the thing can change what is
        // compared.
        const std::string thrown = thing.word.text();
        dropAt(thing, seatPlace(0));
        const auto copies = nodes<PictureOrWord>();
        const auto copy = std::ranges::find_if(copies, [&](PictureOrWord* it) {
            return !dynamic_cast<ThrownThing*>(it) && it->parent() != &node("bg_Number_Panal.png");
        });
        ASSERT_NE(copy, copies.end());
        const std::string first =
            sampleEntry("Ocean_Boat.plist", key)["ImageInfo"]["Image1"]["ImageName"].asText();
        // substr(5) cuts off the five letters of "LABEL" and leaves the word that is shown.
        EXPECT_EQ((*copy)->word.text(), asThrown ? thrown : first.substr(5)) << key;
        EXPECT_EQ((*copy)->word.scale(), scale) << key;
    }
}

TEST_F(Boat, AnEntryThatCouldNeverBeFinishedIsNotAvailable) {
    const auto without = [](const char* list, const char* record) {
        // Captures by value because the returned function is called after without() has returned;
        // the pointers lead to string literals, which last for the whole program.
        return [=](Value& entry) {
            Value records = entry[list];
            records.erase(record);
            entry.set(list, records);
        };
    };
    const std::function<void(Value&)> changes[] = {
        without("ImageInfo", "Image8"),
        without("HintInfo", "Image4"),
        [](Value& entry) {
            Value things = entry["ImageInfo"];
            Value record = things["Image5"];
            record.set("ImageName", "nowhere.png");
            things.set("Image5", record);
            entry.set("ImageInfo", things);
        },
        [](Value& entry) {
            Value things = entry["ImageInfo"];
            // Copies Image8 to the numbers 9 to 51, which makes 51 things, more than the screen
            // accepts.
            for (int n = 9; n <= 51; ++n) things.set(fmt::format("Image{}", n), things["Image8"]);
            entry.set("ImageInfo", things);
        },
        [](Value& entry) { entry.erase("HintScale"); },
    };
    for (const auto& change : changes) {
        // Starts from the untouched sample each time, so the changes do not add up.
        Value entry = sampleEntry("Ocean_Boat.plist", "Game_12");
        change(entry);
        writeData("Ocean_Boat.plist", Dictionary{{"Game_12", entry}});
        EXPECT_THROW(Ocean_Boat_View::createScene("Game_12"), WorksheetUnavailable);
    }
}

}  // namespace
}  // namespace zuvo
