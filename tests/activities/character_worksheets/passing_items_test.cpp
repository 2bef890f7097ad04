/*
 * Runs one set of tests against three activities in which words pass by on carriers, each
 * described by a Game with its data file, its key and the sprite that carries the items. Tests
 * that need particular items store an entry with give() before the worksheet is opened or asked
 * for, so that the activity is built from that entry. What passes by is then sampled from the
 * shown carriers, or the whole worksheet is played through to its stars.
 */
#include "activities/character_worksheets/passing_items_test.h"

#include <set>

#include "app/navigation.h"
#include "dispatch/activities.h"
#include "engine/render/sprite.h"

namespace zuvo {
namespace {

struct Game {
    const char* activity;
    const char* file;
    const char* key;
    const char* carrier;
};

// GoogleTest takes the names of the parameterised tests from this text, so each activity must be
// unique and made of letters, digits and underscores.
void PrintTo(const Game& game, std::ostream* out) {
    *out << game.activity;
}

class PassingItems : public PassingItemsTest<Sprite>, public ::testing::WithParamInterface<Game> {
protected:
    int worksheet() const { return worksheetOf(GetParam().activity, GetParam().key); }
    void give(const Value& entry) { writeData(GetParam().file, Dictionary{{GetParam().key, entry}}); }

    // Looks every three seconds, so 600 seconds give 200 samples, and a carrier that comes and
    // goes between two samples is missed. The set drops repeats and sorts the words, which is why
    // the tests can list them in order.
    std::set<std::string> wordsSeenIn(int seconds) {
        std::set<std::string> seen;
        for (int second = 0; second < seconds; second += 3) {
            wait(3);
            for (const Node* carrier : shown(GetParam().carrier))
                seen.insert(carrier->children().at(0)->name());
        }
        return seen;
    }
};

TEST_P(PassingItems, MistakesCostStars) {
    EXPECT_EQ(play(worksheet()), 5);
    EXPECT_EQ(play(worksheet(), 3), 3);
}

TEST_P(PassingItems, TheEighthItemNeverComes) {
    // Nine tags make w0 to w8. The eighth item is w7, the one name left out below.
    give(words({255, 1, 1, 1, 1, 1, 1, 1, 1}));
    open(worksheet());
    EXPECT_THAT(wordsSeenIn(600), ::testing::ElementsAre("w0", "w1", "w2", "w3", "w4", "w5", "w6", "w8"));
}

TEST_P(PassingItems, ARedrawStaysWithinShortArrays) {
    give(words({254, 255}));
    open(worksheet());
    EXPECT_THAT(wordsSeenIn(120), ::testing::ElementsAre("w0", "w1"));
}

TEST_P(PassingItems, AnEntryThatCannotBeFinishedIsNotAvailable) {
    // Starts from a fresh good entry and changes one field, so that each case has a single fault.
    const auto with = [](const char* field, const Value& value) {
        Value entry = words({255, 254, 254, 254, 254});
        entry.set(field, value);
        return entry;
    };
    // In the second case the tag 255 sits at index 7, the item that is never drawn. In the third,
    // five items have indexes 0 to 4, so a max_image of 5 reaches one past the end.
    const std::map<std::string, Value> entries{
        {"no right item", words({254, 254, 254, 254, 254})},
        {"a right item that is never drawn", words({1, 1, 1, 1, 1, 1, 1, 255, 1})},
        {"a draw beyond the arrays", with("max_image", 5)},
        {"half a target", with("Final_ans", Array{"sought"})},
    };
    for (const auto& [fault, entry] : entries) {
        give(entry);
        EXPECT_TRUE(isUnavailable(worksheet())) << fault;
    }
}

TEST_P(PassingItems, ASceneLeftRunningStaysTheSameSize) {
    open(worksheet());
    // The first minute lets the scene fill up. After that, carriers must go as fast as new ones
    // come.
    wait(60);
    const std::size_t size = nodes().size();
    wait(300);
    EXPECT_EQ(nodes().size(), size);
}

TEST_P(PassingItems, APhonicsTargetIsHeardAndNotSeenUntilTheGoal) {
    const std::string key = "phonics_test";
    writeData(GetParam().file, Dictionary{{key, words({255})}});
    open(3);
    navigation::toActivity([&] { return createActivity(GetParam().activity, {key}); });
    wait(1);
    // Counted after the opening second, so that a hint played at the start is not taken for one of
    // the two repeats.
    const int before = timesPlayed("hint.ogg");
    wait(20);
    EXPECT_EQ(timesPlayed("hint.ogg"), before + 2);
    EXPECT_THAT(shown("sought"), ::testing::IsEmpty());

    ASSERT_TRUE(playToStars(*this));
    // Once the stars are reached the hint must fall silent, so the same 20 seconds may add
    // nothing.
    const int atTheEnd = timesPlayed("hint.ogg");
    wait(20);
    EXPECT_EQ(timesPlayed("hint.ogg"), atTheEnd);
}

INSTANTIATE_TEST_SUITE_P(
    , PassingItems,
    ::testing::Values(Game{"ballon_view", "ballon_pop.plist", "Number_6", "Ballon_1_ballon.png"},
                      Game{"football_worksheet", "football_pop.plist", "Number_7", "Foot_boll.png"},
                      Game{"boat_view", "boatview.plist", "Number_6", "Bot_view_bot_down.png"}),
    ::testing::PrintToStringParamName());

}  // namespace
}  // namespace zuvo
