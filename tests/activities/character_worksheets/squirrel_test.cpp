/*
 * Tests two activities in which items are dragged into a basket, with the same cases run for each
 * Place. The fixture builds an entry from a string of letters, stores it under the place's key,
 * opens the worksheet and waits until the items have landed. Items are then addressed by number
 * through the running game, dragged, and judged by errors, sounds, depth and stars. The order
 * matters: an entry must be written before the worksheet is opened, and input stays off for a
 * while after the opening and after each right drop.
 */
#include "activities/character_worksheets/squirrel_game.h"
#include "dispatch/activities.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

struct Place {
    const char* activity;
    const char* list;
    const char* key;
    const char* phonicsKey;
    // The resting place of item 1, to which it must return after a wrong drop.
    Vec2 firstSpot;
    int takenOfTwo;  // where the first two items overlap
    // Measured from the fifth right drop to the stars, with a tenth of a second allowed either
    // way.
    Seconds toStars;
};

void PrintTo(const Place& place, std::ostream* out) {
    *out << place.activity;
}

class Squirrels : public AppTest, public testing::WithParamInterface<Place> {
protected:
    const Place& place = GetParam();
    // Initialised from place, so it must stay declared after it.
    const int worksheet = worksheetOf(place.activity, place.key);

    // The target is "a".
    static Value words(std::string_view letters) {
        // One letter makes one item: "baaaaa" gives six, of which the first is wrong and the other
        // five are right. Here max_image is the number of items and not the last index.
        Value entry = Dictionary{
            {"which_type", 1}, {"max_image", letters.size()}, {"Final_ans", Array{"a", 60}}, {"Sound", ""}};
        Array names;
        for (const char letter : letters) names.emplace_back(std::string(1, letter));
        entry.set("image_name", names);
        entry.set("scale", Array(letters.size(), 60));
        return entry;
    }

    void write(const Value& entry) { writeData(place.list, Dictionary{{place.key, entry}}); }

    // The 30 seconds outlast both the opening, when input is off, and the flight of the items to
    // their spots.
    void openLanded(const Value& entry) {
        write(entry);
        open(worksheet);
        wait(30);
    }

    Node& item(int number) { return *game().items().at(static_cast<std::size_t>(number) - 1); }  // from 1
    // Looked up on each call, because a test may open the worksheet a second time and the earlier
    // game is then gone.
    SquirrelGame& game() { return *nodes<SquirrelGame>().at(0); }
    Vec2 basket() { return node("Tree_Basket_Down.png").position(); }
    // A step of 2000 is longer than the way to the basket, so the item gets there in a single
    // move.
    void dropInBasket(int number) { drag(item(number).position(), basket(), 2000); }
};

INSTANTIATE_TEST_SUITE_P(Both, Squirrels,
                         testing::Values(Place{"house_squirrel_collect_object",
                                               "squirrle_pop_house.plist",
                                               "capital_later_N",
                                               "phonics_capital_later_B",
                                               {466.08, 206.29},
                                               2,
                                               2.1},
                                         Place{"squirrel_collect_object",
                                               "squirrle_pop.plist",
                                               "pear",
                                               "phonics_capital_later_A",
                                               {407.17, 157.37},
                                               1,
                                               3.1}));

TEST_P(Squirrels, EveryWorksheetIsPlayedToItsStars) {
    for (const WorksheetEntry& entry : WorksheetTable::entries()) {
        if (entry.activity != place.activity) continue;
        // Even worksheets are played with three mistakes and must give three stars, odd ones with
        // none and must give five. Both endings are thus covered without playing each worksheet
        // twice.
        const bool errs = entry.number % 2 == 0;
        EXPECT_EQ(play(entry.number, errs ? 3 : 0), errs ? 3 : 5) << entry.number;
    }
}

TEST_P(Squirrels, TheHandShowsTheWayUntilAnItemIsTaken) {
    open(worksheet);
    // Input comes on and the hand appears between 5.9 and 6.1 seconds after the opening.
    wait(5.9);
    EXPECT_FALSE(input::enabled());
    wait(0.2);
    EXPECT_EQ(shown("tuvina_Hand.png").size(), 1);
    tap(place.firstSpot);
    wait(5);
    EXPECT_THAT(shown("tuvina_Hand.png"), testing::IsEmpty());
}

TEST_P(Squirrels, OnlyAWrongItemInTheBasketIsAnError) {
    openLanded(words("baaaaa"));
    // A wrong item and then a right one are let go away from the basket, and neither may count.
    // The wrong one must be back at its spot for the drop that follows.
    drag(place.firstSpot, frame::centre);
    drag(item(2).position(), frame::centre);
    EXPECT_EQ(errors(), 0);

    dropInBasket(1);
    EXPECT_EQ(errors(), 1);
    EXPECT_LT((item(1).position() - place.firstSpot).length(), 0.01);
    EXPECT_EQ(item(1).z(), 8);
}

TEST_P(Squirrels, AnItemInTheBasketStaysThere) {
    openLanded(words("aaaaa"));
    dropInBasket(1);
    // A right drop turns input off for a time between 1.2 and 1.4 seconds. The next drag has to
    // come after that, or it would be ignored for the wrong reason.
    wait(1.2);
    EXPECT_FALSE(input::enabled());
    wait(0.2);
    drag(item(1).position(), frame::centre);
    // Picking an item up plays this sound, so a count of one shows that the second drag took
    // nothing.
    EXPECT_EQ(timesPlayed("Tap Button.ogg"), 1);
    EXPECT_TRUE(node("Tree_Basket_Down.png").covers(item(1).position()));
}

TEST_P(Squirrels, NothingIsJudgedAfterTheFifthRightItem) {
    openLanded(words("aaaaaab"));
    for (int number = 1; number <= 5; ++number) {
        // Outlasts the input pause after the drop before; a shorter wait would lose the next drag.
        wait(1.4);
        dropInBasket(number);
    }
    const Seconds reached = now();
    input::setEnabled(true);  // as a late timer of the game's might try
    // Item 7 is the wrong "b" and item 6 a sixth right one. Neither may cost a star, make a sound
    // or put off the ending.
    dropInBasket(7);
    dropInBasket(6);
    ASSERT_TRUE(waitUntil([this] { return stars() > 0; }));
    EXPECT_EQ(stars(), 5);
    EXPECT_EQ(timesPlayed("Tap Button.ogg"), 5);
    EXPECT_NEAR(now() - reached, place.toStars, 0.1);
}

TEST_P(Squirrels, AnItemCaughtInFlightStaysInTheHandAndThenGoesToItsSpot) {
    openLanded(words("aaaaa"));
    // The spot is read from a landed game, then the same entry is opened again to catch the item
    // on its way there.
    const Vec2 spot = item(5).position();
    open(worksheet);
    ASSERT_TRUE(waitUntil([this] { return item(5).position().y < 218; }));
    ASSERT_GT((item(5).position() - spot).length(), 5) << "it has landed already";

    input::fingerDown(item(5).position());
    input::fingerMoved(frame::centre);
    // If the flight were still running, this second would carry the item away from the finger.
    wait(1);
    EXPECT_EQ(item(5).position(), frame::centre);
    input::fingerUp(frame::centre);
    wait(0.5);
    EXPECT_LT((item(5).position() - spot).length(), 0.01);
    EXPECT_EQ(item(5).scale(), 1);
}

TEST_P(Squirrels, OfItemsThatOverlapOnlyOneIsRaised) {
    openLanded(words("aaaaa"));
    item(2).at(place.firstSpot);
    input::fingerDown(place.firstSpot);
    EXPECT_EQ(item(place.takenOfTwo).z(), 1000);
    // With two items, 3 minus the number of one is the number of the other: 2 gives 1 and 1 gives
    // 2.
    EXPECT_EQ(item(3 - place.takenOfTwo).z(), 8);
    EXPECT_EQ(timesPlayed("Tap Button.ogg"), 1);
}

TEST_P(Squirrels, APhonicsKeyIsHeardAndNotSeen) {
    const Value entry = sampleEntry(place.list, place.phonicsKey);
    open(worksheetOf(place.activity, place.phonicsKey));
    wait(20.1);
    EXPECT_EQ(timesPlayed(entry["hint_sound"].asText()), 2);
    // The target's picture may be on show only as one of the items; anywhere else it would give
    // the answer away.
    const std::vector<Node*> items = game().items();
    for (const Node* each : shown(entry["Final_ans"][0].asText()))
        EXPECT_NE(std::ranges::find(items, each), items.end());
}

TEST_P(Squirrels, AnObjectKeyGoesByItsTagsAndEndsAtFour) {
    // The letters only set the number of items, since their names are replaced below. All six then
    // share one picture, so the tags alone tell the wrong first item, 254, from the five right
    // ones, 255.
    Value entry = words("bcdefa");
    entry.set("which_type", 0);
    entry.set("image_name", Array(6, "Apple.png"));
    entry.set("Final_ans", Array{"Apple.png", 0.4});
    entry.set("scale", Array(6, 0.4));
    entry.set("tag", Array{254, 255, 255, 255, 255, 255});

    open(worksheet);  // no worksheet has such a key
    writeData(place.list, Dictionary{{"Object_fruit", entry}});
    director::replaceScene(createActivity(place.activity, {std::string("Object_fruit")}));
    wait(30);
    ASSERT_TRUE(playToStars(*this, 1));
    EXPECT_EQ(stars(), 4);
    // One mistake and four right items are picked up, so the game ends with a right item left
    // over.
    EXPECT_EQ(timesPlayed("Tap Button.ogg"), 1 + 4);
}

TEST_P(Squirrels, AnEntryThatCannotBeFinishedIsNotAvailable) {
    // With five items, a max_image of 4 or 6 disagrees with the arrays. The target "b" is not
    // among the items, and the last target lacks its size.
    const std::vector<Member> faults{{"which_type", 2},
                                     {"max_image", 4},
                                     {"max_image", 6},
                                     {"Final_ans", Array{"b", 60}},
                                     {"Final_ans", Array{"a"}}};
    for (const auto& [member, value] : faults) {
        Value entry = words("aaaaa");
        entry.set(member, value);
        write(entry);
        EXPECT_TRUE(isUnavailable(worksheet)) << member;
    }
    // Sixteen items are one too many; fifteen, below, can still be played.
    write(words(std::string(16, 'a')));
    EXPECT_TRUE(isUnavailable(worksheet));

    write(words(std::string(15, 'a')));
    EXPECT_EQ(play(worksheet), 5);
}

}  // namespace
}  // namespace zuvo
