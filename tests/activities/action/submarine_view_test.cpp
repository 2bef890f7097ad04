/*
 * Plays the porthole worksheet through taps and waits, and reads the result from the live game
 * rather than from copies. Toys are picked by the inherited toy(), which gives the first
 * answerable one that matches the board or does not, so each test works with whatever the entry
 * holds. Tests with tags of their own write the list before they open the worksheet.
 */
#include "activities/action/submarine_view.h"

#include "activities/action/tap_all_matches_test.h"

namespace zuvo {
namespace {

class Portholes : public TapAllMatchesTest {
protected:
    const TapAllMatchesGame& game() override { return screen<SubMarine_View>().game(); }

    void openOwn(const std::vector<int>& tags, int boardTag) {
        writeData("subMarine_view.plist", Dictionary{{"LETTER_D", entryOf(tags, boardTag)}});
        open(worksheetOf("SubMarine_View", "LETTER_D"));
    }
};

TEST_F(Portholes, AFindClosesItsPortholeAndAWrongToyTurnsAtACost) {
    open(worksheetOf("SubMarine_View", "LETTER_D"));
    wait(1);
    const MatchToy& found = toy(true);
    tap(*found.answer);
    EXPECT_EQ(praises(), 1);
    // The open picture is still there after 0.45 s and the closed one by 0.55 s, so the swap falls
    // between these two checks.
    wait(0.45);
    EXPECT_EQ(found.holder->name(), "Submarine_toy.png");
    wait(0.1);
    EXPECT_EQ(found.holder->name(), "Submarine_toy_Close.png");
    EXPECT_EQ(found.holder->z(), 3);
    EXPECT_EQ(found.answer->opacity(), 0);

    const MatchToy& wrong = toy(false);
    tap(*wrong.answer);
    wait(0.2);
    tap(*wrong.answer);  // still turning
    EXPECT_EQ(errors(), 1);
    EXPECT_EQ(regrets(), 1);
    // This makes 0.45 s since the first wrong tap, by when the toy takes taps again.
    wait(0.25);
    EXPECT_TRUE(wrong.answerable());
}

// Each touch answers at once, so two in one frame cannot count one toy twice.
TEST_F(Portholes, TwoTouchesInOneFrameCountAToyOnce) {
    open(worksheetOf("SubMarine_View", "LETTER_D"));
    wait(1);
    const MatchToy& right = toy(true);
    tap(*right.answer);
    tap(*right.answer);
    EXPECT_EQ(game().foundCount(), 1);
    EXPECT_EQ(praises(), 1);

    const MatchToy& wrong = toy(false);
    tap(*wrong.answer);
    tap(*wrong.answer);
    EXPECT_EQ(errors(), 1);
}

// Matches carry the board's tag, whatever it is: a board tagged 7 ends after its three toys tagged 7.
TEST_F(Portholes, TheBoardsTagDecidesWhatMatchesAndWhenTheSearchEnds) {
    openOwn({7, 10, 10, 7, 10, 10, 10, 7, 10, 10, 10, 10}, 7);
    wait(1);
    EXPECT_EQ(game().matchCount(), 3);
    for (int found = 0; found < 3; ++found) tap(*toy(true).answer);
    wait(2.5);
    EXPECT_GT(stars(), 0);
}

TEST_F(Portholes, AnEntryWithoutAMatchIsNotAvailable) {
    // The toys' tags run from 1 to 6 and the board's is 10, so there would be nothing to find.
    writeData("subMarine_view.plist",
              Dictionary{{"LETTER_D", entryOf({1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6}, 10)}});
    EXPECT_TRUE(isUnavailable(worksheetOf("SubMarine_View", "LETTER_D")));
}

TEST_F(Portholes, InPhonicsTheHiddenBoardSpeaksAndSoDoesEveryFind) {
    const std::string key = "PHONICS_CAPITAL_N";
    const std::string voice = sampleEntry("subMarine_view.plist", key)["Target"]["Sound"].asText();
    open(worksheetOf("SubMarine_View", key));
    EXPECT_FALSE(game().board().answer->shown());
    wait(3.05);
    EXPECT_EQ(timesPlayed(voice), 1);

    // The board is not shown, yet its frame still takes the tap.
    tap(game().board().answer->frameBox().centre());
    EXPECT_EQ(timesPlayed(voice), 2);
    wait(0.5);
    tap(*toy(true).answer);
    EXPECT_EQ(timesPlayed(voice), 3);
    // The fourth playing comes without a tap, within 8 s of the find.
    wait(8);
    EXPECT_EQ(timesPlayed(voice), 4);
}

}  // namespace
}  // namespace zuvo
