/*
 * Plays two shows that a tap on a magician's hat sets going: in one the child taps the odd
 * picture, in the other it drags letters into words. Each openShow taps the hat, and the waits
 * after it are counted from that tap, because the opening ignores the child's touches. The helpers
 * look up pictures, buttons and words on the live screen when they are called, so a lookup fits
 * the turn being played.
 */
#include <cctype>
#include <set>

#include "activities/blanks/magic_fill_blanks.h"
#include "activities/blanks/magic_odd_one_out.h"
#include "app/worksheet_unavailable.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

constexpr int threeTurns = 360;  // "Game_1", 3
constexpr int fiveTurns = 913;   // "Game_1", 5

class MagicOddOneOut : public AppTest {
protected:
    const Magic_OddOneOut& show() const { return screen<Magic_OddOneOut>(); }

    void openShow(int worksheet) {
        open(worksheet);
        wait(0.5);
        tap(show().stage().hat());
    }
    // Items are looked up by their flag on each call, because the pictures are replaced from turn
    // to turn.
    const Magic_OddOneOut::Item& item(bool odd) const {
        for (const auto& item : show().items()) {
            if (item.odd == odd) return item;
        }
        throw std::runtime_error("no such picture");
    }
    void tapItem(bool odd) { tap(item(odd).picture->frameBox().centre()); }
};

TEST_F(MagicOddOneOut, TheCountGivesTheChildItsTurnsAfterTheDemonstration) {
    EXPECT_EQ(play(threeTurns, 1), 4);
    // The demonstration is turn 1, so three turns of the child end at 4 and five at 6.
    EXPECT_EQ(show().turn(), 1 + 3);
    EXPECT_EQ(play(fiveTurns), 5);
    EXPECT_EQ(show().turn(), 1 + 5);
}

TEST_F(MagicOddOneOut, NothingCountsUntilTheHatsHaveGoneAndAWobblingPictureWaits) {
    openShow(threeTurns);
    wait(12);  // the hand shows the odd one
    tap(show().items()[0].picture->frameBox().centre());
    // With one odd picture on show, at least one of these two taps is on a wrong one, so no errors
    // means that both were ignored.
    tap(show().items()[2].picture->frameBox().centre());
    EXPECT_EQ(errors(), 0);
    // 9.2 s more, which makes 21.2 s since the tap on the hat.
    wait(21.2 - 12);  // the hats have gone down, and the new pictures have come out
    tapItem(false);
    EXPECT_EQ(errors(), 1);
    tapItem(false);
    EXPECT_EQ(errors(), 1);
    wait(0.55);
    tapItem(false);
    EXPECT_EQ(errors(), 2);
    tapItem(true);
    // The right tap does not move the turn on by itself: it is still 2 here, and 3 by 4.6 s later.
    EXPECT_EQ(show().turn(), 2);
    wait(4.6);
    EXPECT_EQ(show().turn(), 3);
}

TEST_F(MagicOddOneOut, EntriesThatCouldNotBePlayedAreRefused) {
    // Neither list holds a second picture, so there is nothing that could be the odd one.
    writeData("MagicOddOut.plist",
              Dictionary{{"Game_1", Array{"Apple.png", "Apple.png", "Apple.png"}},
                         {"Game_3", Array{"Apple.png", "Apple.png", "Apple.png", "Apple.png"}}});
    EXPECT_TRUE(isUnavailable(threeTurns));
    EXPECT_TRUE(isUnavailable(worksheetOf("Magic_OddOneOut", "Game_3")));
    // No "Game_6" has been written, and a direct call for it must throw instead of giving a scene.
    EXPECT_THROW(Magic_OddOneOut::createScene("Game_6", 0), WorksheetUnavailable);
}

constexpr int threeWords = 2019;  // "Game_6": truc_ k, tr_in a, tax_ i
constexpr int twoAlike = 2031;    // "Game_4": gr_en e, blac_ k, whit_ e

class MagicFillBlanks : public AppTest {
protected:
    const Magic_FillBlanks& show() const { return screen<Magic_FillBlanks>(); }

    void openShow(int worksheet) {
        open(worksheet);
        wait(0.5);
        tap(show().stage().hat());
        // Letters can be carried by now, while at 9 s they cannot yet.
        wait(12.6);
    }
    // The first button with this letter that has not been placed.
    Vec2 letter(const std::string& text) const {
        // Placed buttons are passed over, so once one copy of a letter is used the next call gives
        // the other copy.
        for (const auto& button : show().buttons()) {
            if (!button.placed && button.letter->text() == text) return button.letter->frameBox().centre();
        }
        throw std::runtime_error("no button shows " + text);
    }
    void carry(const std::string& text, std::size_t word) {
        drag(letter(text), show().words().at(word).blank->frameBox().centre());
    }
};

TEST_F(MagicFillBlanks, IsPlayedToTheStarsAndADropAnywhereButItsBlankCostsOne) {
    EXPECT_EQ(play(threeWords, 1), 4);
    openShow(threeWords);
    // One drop away from the words and one on another word's blank make two errors. Both leave the
    // letter unplaced, so it can be carried again.
    drag(letter("k"), {512, 620});
    carry("k", 1);
    EXPECT_EQ(errors(), 2);
    EXPECT_FALSE(show().words()[1].whole);
    carry("k", 0);
    EXPECT_TRUE(show().words()[0].whole);
    EXPECT_EQ(errors(), 2);
}

TEST_F(MagicFillBlanks, AFinishedWordTakesNothingMoreAndEitherCopyOfALetterFits) {
    openShow(twoAlike);
    carry("e", 2);
    // The first "e" has completed "whit_", so this second one is refused there and costs one. It
    // stays free and then completes "gr_en".
    carry("e", 2);
    EXPECT_EQ(errors(), 1);
    carry("e", 0);
    EXPECT_TRUE(show().words()[0].whole);
    EXPECT_TRUE(show().words()[2].whole);
}

TEST_F(MagicFillBlanks, WordsThatAllMissOneLetterTakeItInAnyOrder) {
    openShow(worksheetOf("Magic_FillBlanks", "_A_E_1"));  // g_me, n_me, sn_ke
    // The three copies of "a" are alike, and letter() takes the first free one whatever word it is
    // aimed at. A word must therefore accept a copy that was listed for another.
    carry("a", 2);
    carry("a", 0);
    carry("a", 1);
    EXPECT_EQ(errors(), 0);
    EXPECT_TRUE(waitUntil([&] { return stars() == 5; }, 0.3 + 1.6 + 2 + 0.5));
}

TEST_F(MagicFillBlanks, ASheetOfNumbersOffersDigitsAlone) {
    openShow(worksheetOf("Magic_FillBlanks", "NUMBER_0123"));  // _123, 0_23, 01_3, 012_
    std::set<std::string> offered;
    for (const auto& button : show().buttons()) offered.insert(button.letter->text());
    // The blanks need 0, 1, 2 and 3, so two of the six digits fit nowhere.
    EXPECT_EQ(offered.size(), 6U);
    for (const std::string& digit : offered) EXPECT_TRUE(std::isdigit(digit.at(0))) << digit;
    carry("2", 2);
    EXPECT_TRUE(show().words()[2].whole);
    EXPECT_EQ(errors(), 0);
}

TEST_F(MagicFillBlanks, APlacedLetterTakesTheBlanksPlaceAndTheWordClosesUp) {
    openShow(threeWords);
    carry("a", 1);  // tr_in
    const Magic_FillBlanks::Word& word = show().words()[1];
    // The word's answers include ones not placed, and the depth 10 marks the one that now stands
    // in the blank.
    const auto placed =
        std::ranges::find_if(word.answers, [](const auto& answer) { return answer.label->z() == 10; });
    ASSERT_NE(placed, word.answers.end());
    EXPECT_FALSE(word.blank->shown());
    // Index 3 is the "i" of "tr_in", the blank's own place counted. It must stand 1 to 3 to the
    // right of the placed "a".
    EXPECT_NEAR(word.letters[3]->frameBox().left() - placed->label->frameBox().right(), 2, 1);
}

TEST_F(MagicFillBlanks, NoLetterCanBeCarriedWhileTheShowOpens) {
    open(threeWords);
    wait(0.5);
    tap(show().stage().hat());
    wait(9);  // the buttons are up, and the hand runs along them
    carry("k", 0);
    EXPECT_FALSE(show().words()[0].whole);
    EXPECT_FALSE(show().dragging());
    // 9 + 3.6 gives the 12.6 s that openShow waits, and the same drag now works.
    wait(3.6);
    carry("k", 0);
    EXPECT_TRUE(show().words()[0].whole);
}

TEST_F(MagicFillBlanks, EntriesThatCouldNeverBeFinishedAreRefused) {
    const std::vector<Array> broken{
        {"truck", "tr_in", "tax_", "k", "a", "i", false},   // a word without its blank
        {"truc_", "tr_in", "tax_", "k", "ai", "i", false},  // two letters for one blank
        {"truc_", "tr_in", "k", "a", false},                // two words
    };
    for (const Array& entry : broken) {
        // Each entry goes under the key that threeWords plays, replacing the one before it.
        writeData("magic_fillBlanks.plist", Dictionary{{"Game_6", entry}});
        EXPECT_TRUE(isUnavailable(threeWords));
    }
}

}  // namespace
}  // namespace zuvo
