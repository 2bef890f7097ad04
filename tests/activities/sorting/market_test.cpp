/*
 * Plays worksheet 616 from the walk into the shop, then drags things from the shelves to the
 * trolleys and checks what stays there and what it costs. openShop() does the waiting: the walk,
 * the change of scene and the trolleys rolling in. thingFor() then picks a visible thing by the
 * trolley it matches, and dragInto() waits for touches before it moves it. The last test skips the
 * walk and hands altered entries straight to Market_View::createScene.
 */
#include <fmt/core.h>

#include "activities/sorting/market_sorting_view.h"
#include "activities/sorting/market_view.h"
#include "app/navigation.h"
#include "app/shared_state/preference_keys.h"
#include "engine/input/input.h"
#include "engine/storage/preferences.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

class Market : public AppTest {
protected:
    static constexpr int redAndYellow = 616;

    void openShop(const std::string& chosen = "Boy") {
        open(redAndYellow);
        preferences::setText(pref::Selected_Character, chosen);  // as the market opens
        // The walk lasts about 16.5 s, as the first test below measures, so 20 s leaves some room.
        ASSERT_TRUE(waitForScene("Market_View", 20));
        wait(3.1);  // the trolleys have rolled in
    }

    const Market_View& market() const { return screen<Market_View>(); }

    // Trolley 0 or 1 asks for a thing that matches it; a negative number asks for one that matches
    // neither. Only visible things with x between 0 and 1024 and not yet in a trolley count. The
    // result refers to the market's own record, so its inTrolley can be read again after a drag.
    const ShelfThing& thingFor(int trolley) const {
        for (const ShelfThing& thing : market().things()) {
            const float x = market().onScreen(thing).x;
            const bool here = x > 0 && x < 1024 && !thing.inTrolley && thing.sprite.visible();
            if (here && (trolley < 0 ? !market().matches(thing, 0) && !market().matches(thing, 1)
                                     : market().matches(thing, trolley)))
                return thing;
        }
        throw std::runtime_error("no such thing on the shelves");
    }
    void dragInto(const ShelfThing& thing, Vec2 to) {
        // Touches may still be off after an earlier drop, and a drag made then would not count.
        // The position is read after the wait for the same reason.
        ASSERT_TRUE(waitUntil(input::enabled, 1));
        drag(market().onScreen(thing) + Vec2{0, 20}, to);
    }
};

TEST_F(Market, TheWalkCannotBeSkippedAndOpensTheMarketOfItsKey) {
    open(redAndYellow);
    // Five rounds of 3 s make 15 s, and the next wait brings the walk to 16.4 s. It must still be
    // on then despite the taps, and be over 0.2 s later.
    for (int tap = 0; tap < 5; ++tap) {
        wait(3);
        this->tap({512, 300});
    }
    wait(16.4 - 15);
    EXPECT_EQ(scene(), "Market_Sorting_View");
    wait(0.2);
    ASSERT_EQ(scene(), "Market_View");
    EXPECT_EQ(node("red").name(), "red");
}

TEST_F(Market, ARightThingStaysInItsTrolleyAndAnyOtherReleaseCostsOne) {
    openShop();
    const ShelfThing& right = thingFor(0);
    dragInto(right, market().trolleyAt(0));
    EXPECT_TRUE(right.inTrolley);
    dragInto(thingFor(1), market().trolleyAt(0));  // the other trolley's thing
    EXPECT_EQ(errors(), 1);
    dragInto(thingFor(-1), {600, 650});  // on the floor
    EXPECT_EQ(errors(), 2);
}

TEST_F(Market, TheBoyPushesTheTrolleyWhoeverWasChosen) {
    openShop("Robot");
    EXPECT_EQ(shown("Boy_Tolli.json").size(), 1U);
}

TEST_F(Market, AShopThatCouldNeverBeLeftIsNotAvailable) {
    // Applies one edit to a fresh sample entry, so each case is broken in a single way.
    const auto changed = [](const std::function<void(Value&)>& change) {
        Value entry = sampleEntry("Market_Sorting.plist", "Red_Yellow");
        change(entry);
        return entry;
    };
    const Value entries[] = {
        changed([](Value& entry) {  // nothing on the second shop's shelves matches its hints
            // The records are nested, so each one is taken out, changed and set back into its
            // parent, from the inside outwards.
            Value store = entry["Store_2"];
            for (int n = 1; n <= 12; ++n) {
                Value thing = store[fmt::format("Object{}", n)];
                thing.set("SetTag", 9);
                store.set(fmt::format("Object{}", n), thing);
            }
            entry.set("Store_2", store);
        }),
        changed([](Value& entry) {
            Value store = entry["Store_1"];
            store.erase("Object12");
            entry.set("Store_1", store);
        }),
        changed([](Value& entry) {
            Value hints = entry["Hint"];
            hints.erase("Store_3_Hint");
            entry.set("Hint", hints);
        }),
    };
    for (const Value& entry : entries) {
        writeData("Market_Sorting.plist", Dictionary{{"Red_Yellow", entry}});
        EXPECT_THROW(Market_View::createScene("Red_Yellow"), WorksheetUnavailable);
    }
}

}  // namespace
}  // namespace zuvo
