/*
 * Plays the window game, in which items pop up one at a time, and checks its timing, its judging
 * and the entries it accepts. Tests either open a worksheet on the sample data or first replace
 * the list through writeEntry, which builds an entry of any size and kind. The helper next()
 * brings play to a fresh item of the wanted sort, and the tests then measure their waits from that
 * moment.
 */
#include "activities/character_worksheets/bannyhole_worksheet.h"

#include <fmt/core.h>

#include <set>

#include "support/app_test.h"

namespace zuvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Windows : public AppTest {
protected:
    static constexpr const char* list = "banny_hole.plist";

    static int numberOf(const std::string& key) { return worksheetOf("bannyhole_worksheet", key); }

    // Its items are "1", "2"...; `count` may claim more than there are.
    void writeEntry(const std::string& key, ItemKind kind, int items, int count) {
        // Names and scales are written for the items that exist, while max_item takes the claimed
        // count, so the two can be made to disagree.
        Dictionary names;
        Dictionary scales;
        for (int number = 1; number <= items; ++number) {
            names.set(fmt::format("image_{}", number), std::to_string(number));
            scales.set(fmt::format("scale_{}", number), 40);
        }
        const Dictionary entry{{"which_type", kind == ItemKind::word ? 3 : 0},
                               {"max_item", count},
                               {"sound", ""},
                               {"image_name", names},
                               {"scale", scales},
                               {"Final_ans", Dictionary{{"imagename", "1"}, {"imagescale", 60}}}};
        writeData(list, Dictionary{{key, entry}});
    }

    // Collects the names of the right items by drawing from the entry itself, without opening a
    // scene. Tag 254 marks a right item. The draws are random, so there are 200 of them to make it
    // very unlikely that a right item never turns up.
    std::set<std::string> rightItemsDrawn(ItemKind kind, int items) {
        writeEntry("Object_toys", kind, items, items);
        const WindowEntry entry =
            readWindowEntry(ActivityData(list)["Object_toys"], KeyPrefixVariant("Object_toys"));
        std::set<std::string> right;
        for (int draw = 0; draw < 200; ++draw) {
            if (const Item& item = entry.drawItem(); item.tag == 254) right.insert(item.name);
        }
        return right;
    }

    const Node* popUp() { return screen<bannyhole_worksheet>().popUp(); }

    // A tenth of a second after it has popped up.
    const Node& next(Answer answer) {
        const bool right = answer == Answer::right;
        // An item that is already up may be about to go, so this first waits for an empty moment;
        // the item returned has then just appeared and its age is known.
        waitUntil([&] { return !popUp(); });
        const auto& screen = this->screen<bannyhole_worksheet>();
        if (!waitUntil([&] { return popUp() && screen.popUpIsRight() == right; }, 200)) {
            // A reference is returned, so there is nothing to give back when the wait runs out;
            // throwing ends the test at once.
            throw std::runtime_error("no such item pops up");
        }
        wait(0.1);
        return *popUp();
    }
};

TEST_F(Windows, EveryKindOfKeyIsPlayedToItsStars) {
    // The second argument lowers the stars: without it there are 5, with 1 there are 4, with 3
    // there are 3 and with 5 there are 2.
    EXPECT_EQ(play(numberOf("cube")), 5);
    EXPECT_EQ(play(numberOf("Hindi_आ"), 3), 3);
    EXPECT_EQ(play(numberOf("phonics_small_later_j"), 5), 2);
    writeEntry("Number_Name_78", ItemKind::word, 5, 5);
    EXPECT_EQ(play(numberOf("Number_Name_78"), 1), 4);
}

TEST_F(Windows, TheFirstOpensAfterTheCompanionHasWalkedToTheDoor) {
    open(numberOf("cube"));
    wait(14);
    EXPECT_THAT(audio::looping(), ElementsAre("foot step on road.ogg"));
    EXPECT_FALSE(input::enabled());
    // Counted from the opening, input is still off at 14 s and on at 17.1 s, and the first item is
    // up by 17.4 s.
    wait(3.1);
    EXPECT_THAT(audio::looping(), IsEmpty());
    EXPECT_TRUE(input::enabled());
    EXPECT_EQ(popUp(), nullptr);

    wait(0.3);
    ASSERT_NE(popUp(), nullptr);
    EXPECT_EQ(popUp()->position(), node("Bunny_Hole_Window_Open.png").position());
    wait(2.5);
    EXPECT_EQ(shown("Bunny_Hole_Window_close.png").size(), 8);
}

TEST_F(Windows, AWrongItemCountsAgainButARightOneIsGone) {
    open(numberOf("cube"));
    const auto tapThrice = [this](const Node& item) {
        // The place is copied and tapped instead of the item, because a right item is gone after
        // the first tap.
        const Vec2 window = item.position();
        // The taps fall at 0, 1.0 and 2.1 s. On a wrong item the one at 1.0 s is ignored and the
        // one at 2.1 s counts, which makes two errors.
        for (const Seconds pause : {0.0, 1.0, 1.1}) {
            wait(pause);
            tap(window);
        }
    };
    tapThrice(next(Answer::wrong));
    EXPECT_EQ(errors(), 2);
    wait(2);
    tapThrice(next(Answer::right));
    // Two taps that counted on the wrong item and one on the right item make three.
    EXPECT_EQ(timesPlayed("Tap Button.ogg"), 3);
}

TEST_F(Windows, ALastAnswerJustBeforeTheWindowClosesEndsThePlay) {
    open(numberOf("cube"));
    for (int answer = 0; answer < 5; ++answer) {
        const Node& item = next(Answer::right);
        // The item has been up for 0.1 s when next() returns, so the tap lands 2.3 s after it
        // popped up.
        wait(2.2);
        tap(item);
    }
    wait(2.2);  // touches are back, and one more window has opened
    ASSERT_NE(popUp(), nullptr);
    tap(*popUp());
    EXPECT_EQ(timesPlayed("Tap Button.ogg"), 5);
    wait(1.3);
    EXPECT_EQ(stars(), 5);
}

TEST_F(Windows, AnAnswerOnTheWayHomeDoesNotLeaveInputOff) {
    open(numberOf("cube"));
    const Node& item = next(Answer::wrong);
    tap("Setting_Down.png");
    wait(0.7);
    tap("Setting_Panal_Home.png");
    // The way home has begun before the item is tapped. The error asserted below proves that this
    // tap was still judged, without which the check on input would show nothing.
    tap(item);
    ASSERT_EQ(errors(), 1);
    ASSERT_TRUE(waitForScene("MainLevelScreen"));
    EXPECT_TRUE(input::enabled());
}

TEST_F(Windows, ASceneLeftRunningStaysTheSameSize) {
    open(numberOf("cube"));
    wait(18);
    const std::size_t size = nodes().size();
    // The size must be equal after 62 more seconds, not merely bounded, so even one node left
    // behind in that time fails the test.
    wait(20 * 3.1);
    EXPECT_EQ(nodes().size(), size);
}

TEST_F(Windows, AnObjectKeyHasUpToFourRightPicturesButOneRightWord) {
    EXPECT_THAT(rightItemsDrawn(ItemKind::picture, 6), ElementsAre("1", "2", "3", "4"));
    EXPECT_THAT(rightItemsDrawn(ItemKind::picture, 3), ElementsAre("1", "2", "3"));
    EXPECT_THAT(rightItemsDrawn(ItemKind::word, 6), ElementsAre("1"));
}

TEST_F(Windows, AnEntryWithAnUnsoundCountIsNotAvailable) {
    // The counts are unsound in three ways: none at all, one more than the three items present,
    // and fifty, which is refused although all fifty exist.
    for (const auto& [items, count] : {std::pair{3, 0}, {3, 4}, {50, 50}}) {
        writeEntry("cube", ItemKind::word, items, count);
        EXPECT_TRUE(isUnavailable(numberOf("cube"))) << count;
    }
}

}  // namespace
}  // namespace zuvo
