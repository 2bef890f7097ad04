/*
 * Plays the memory card boards of the pot and the truck, and checks when touches return, what a
 * pair does on the screen and how the record's numbers size the faces. The pot must be opened by
 * two taps before its cards hear, while the truck's board comes by itself and is simply waited
 * for. Cards are turned by their index in the record's order, so a pair sits at neighbouring
 * indices. Where a test needs a short board or known numbers, it writes its own data before
 * opening the worksheet.
 */
#include "activities/themed_pot_truck/Car_Repair_Flip_Cards.h"
#include "activities/themed_pot_truck/Tijori_Matching_Card.h"
#include "engine/input/input.h"
#include "engine/text/label.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

// Pairs of the same two faces: a picture first, then a word, each with this number.
Value twoPairs(const std::string& picture, int number) {
    // The two cards of a pair share face, number and name, and differ in the third value, 255 for
    // the first and 254 for the second.
    const auto card = [&](const std::string& face, int side, const char* name) {
        return Value(Array{face, number, side, name});
    };
    return Dictionary{
        {"GAME_TYPE", 1},
        {"PAIR_1", Dictionary{{"IMAGE_1", card(picture, 255, "1")}, {"IMAGE_2", card(picture, 254, "1")}}},
        {"PAIR_2",
         Dictionary{{"IMAGE_1", card("LABELdog", 255, "2")}, {"IMAGE_2", card("LABELdog", 254, "2")}}}};
}

class PotTruckCards : public AppTest {
protected:
    const int pot = worksheetOf("Tijori_Matching_Card", "Game_7");
    const int truck = worksheetOf("Car_Repair_Flip_Cards", "Game_4");
    // Counted from the opening of the worksheet. A second earlier the board is still spinning in
    // and ignores taps.
    static constexpr Seconds truckBoardStands = 11.5;
    const std::string picture =
        sampleEntry("tijori_Maching_Card.plist", "Game_7")["PAIR_1"]["IMAGE_1"][0].asText();

    const Tijori_Matching_Card& potScreen() { return screen<Tijori_Matching_Card>(); }
    const Car_Repair_Flip_Cards& truckScreen() { return screen<Car_Repair_Flip_Cards>(); }

    // Includes the wait for the screen to settle, so call it straight after open. The last wait
    // covers the board's arrival.
    void openThePot() {
        wait(1);
        tap(potScreen().frame().pot());
        wait(1.1);
        tap(potScreen().frame().popupPot());
        wait(2.1);
    }
    // Taps both cards with no wait between them. The caller must then let the gate reopen, 2.7 s
    // in the pot or 1.6 s at the truck, before turning another pair.
    void turn(const MemoryCardGame& game, int first, int second) {
        tap(game.cards().at(first).back.position());
        tap(game.cards().at(second).back.position());
    }

    // Finds every pair with the class's player, stops on the frame of the last match, and gives how long
    // touches stay off after it; 0 when they never came back before the star screen.
    Seconds touchesOffAfterTheLastPair(const std::string& activity, const MemoryCardGame& game) {
        const auto allTaken = [&] {
            return std::ranges::all_of(
                game.cards(), [](const MemoryCard& card) { return card.state == MemoryCard::State::taken; });
        };
        // The limit keeps a player that gets stuck from looping for ever; it is 300 s of the app's
        // clock.
        const Seconds limit = now() + 300;
        while (!allTaken() && now() < limit) {
            players().at(activity).move(*this, Answer::right);
            // No wait follows the last match, so that the time taken below is that of the match
            // itself.
            if (!allTaken()) wait(0.1);
        }
        // A board left unfinished gives -1, which no expected time comes near, so the caller's
        // check fails.
        if (!allTaken()) return -1;
        const Seconds matched = now();
        if (!waitUntil([&] { return input::enabled() || stars() > 0; }, 30) || stars() > 0) return 0;
        return now() - matched;
    }
};

// The gate opens 2.7 s (pot) and 1.6 s (truck) after every pair, the last too, so that
// the HUD's buttons hear through the finale; the star screen keeps its time.
TEST_F(PotTruckCards, TouchesComeBackAfterTheLastPairAsAfterEveryOther) {
    open(pot);
    openThePot();
    EXPECT_NEAR(touchesOffAfterTheLastPair("Tijori_Matching_Card", potScreen().game()), 2.7, 0.01);
    EXPECT_EQ(stars(), 0);
    EXPECT_TRUE(waitUntil([&] { return stars() == 5; }, 30));

    open(truck);
    wait(truckBoardStands);
    EXPECT_NEAR(touchesOffAfterTheLastPair("Car_Repair_Flip_Cards", truckScreen().game()), 1.6, 0.01);
    EXPECT_EQ(stars(), 0);
    EXPECT_TRUE(waitUntil([&] { return stars() == 5; }, 30));
}

TEST_F(PotTruckCards, MissesCostStarsInThePotAndInTheWorkshop) {
    EXPECT_EQ(play(pot, 3), 3);
    EXPECT_EQ(play(truck, 3), 3);
}

TEST_F(PotTruckCards, ThePotsNumberIsAPicturesFitOrAWordsSizeAndTheTrucksIsIgnored) {
    writeData("tijori_Maching_Card.plist", Dictionary{{"Game_7", twoPairs(picture, 50)}});
    writeData("carReparing_FlipCards.plist",
              Dictionary{{"Game_4", twoPairs(picture, 50)}, {"Game_26", twoPairs(picture, 50)}});
    open(pot);
    const auto& potCards = potScreen().game().cards();
    // The longer side of the picture decides its scale. The value is used again for the truck
    // below, whose cards carry the same picture.
    const float side = std::max(potCards[0].face->size().width, potCards[0].face->size().height);
    // The record's 50 is the length the picture's longer side is fitted to, and for a word, at
    // index 2, it is the font size.
    EXPECT_FLOAT_EQ(potCards[0].faceScale, 50 / side);
    EXPECT_EQ(potCards[2].label->fontSize(), 50);

    // The same 50 is in both records, yet the truck fits its pictures to 80 and takes its words'
    // size from the key: 23 for Game_4, 80 for Game_26.
    for (const auto& [key, words] : {std::pair{"Game_4", 23}, std::pair{"Game_26", 80}}) {
        open(worksheetOf("Car_Repair_Flip_Cards", key));
        const auto& cards = truckScreen().game().cards();
        EXPECT_FLOAT_EQ(cards[0].faceScale, 80 / side) << key;
        EXPECT_EQ(cards[2].label->fontSize(), words) << key;
    }
}

TEST_F(PotTruckCards, APairInThePotMeetsAndJumpsIntoTheBarAndTheBoardReopensAt2_7Seconds) {
    open(pot);
    openThePot();
    turn(potScreen().game(), 0, 1);
    wait(1.5);
    const MemoryCard& first = potScreen().game().cards()[0];
    EXPECT_LT((first.face->position() - potScreen().game().cards()[1].face->position()).length(), 0.01);
    // With the 1.5 s above this makes 2.65 s, just short of the gate's 2.7 s; the next 0.1 s steps
    // past it to 2.75 s.
    wait(1.15);
    EXPECT_FALSE(input::enabled());
    EXPECT_LT((first.face->position() - Tijori_Matching_Card::barButton).length(), 0.01);
    wait(0.1);
    EXPECT_TRUE(input::enabled());
    wait(1);
    EXPECT_EQ(potScreen().frame().bar().percentage(), 10);
}

TEST_F(PotTruckCards, TheTrucksPairsVanishAt1_6SecondsAndAShortBoardEndsAtItsLastPair) {
    writeData("carReparing_FlipCards.plist", Dictionary{{"Game_4", twoPairs(picture, 50)}});
    open(truck);
    // Stops a second early, at 10.5 s, to show that taps on the arriving board find no pair.
    wait(truckBoardStands - 1);
    turn(truckScreen().game(), 0, 1);  // the board is still spinning in
    EXPECT_EQ(truckScreen().pairsFound(), 0);
    wait(1);
    turn(truckScreen().game(), 0, 1);
    // Checks at 1.55 s and 1.65 s enclose the moment, 1.6 s after the match, when touches return
    // and the pair is gone, plate and picture alike.
    wait(1.55);
    EXPECT_FALSE(input::enabled());
    wait(0.1);
    EXPECT_TRUE(input::enabled());
    EXPECT_EQ(truckScreen().game().cards()[0].face->opacity(), 0);
    EXPECT_EQ(truckScreen().game().cards()[0].plate->opacity(), 0);
    turn(truckScreen().game(), 2, 3);
    wait(1.7);
    // Brings the clock to 14 s after the last pair, when no stars may show yet; 2.1 s later, at
    // 16.1 s, they must. Two pairs are enough to end this board.
    wait(14 - 1.7);
    EXPECT_EQ(stars(), 0);
    wait(2.1);  // the star screen comes two seconds after the end
    EXPECT_GT(stars(), 0);
}

TEST_F(PotTruckCards, FromTheFourthPairEverySecondMendsTheHangingWheel) {
    open(truck);
    wait(truckBoardStands);
    std::vector<std::string> wheels;
    // Pair 0 is cards 0 and 1, pair 9 is cards 18 and 19, so the sample board must hold at least
    // ten pairs. Each wait of 1.7 s outlasts the 1.6 s gate, or the next taps would be lost.
    for (int pair = 0; pair < 10; ++pair) {
        turn(truckScreen().game(), 2 * pair, 2 * pair + 1);
        wait(1.7);
        wheels.push_back(truckScreen().frame().hangingWheel().name());
    }
    // Three pairs leave wheel 5 hanging; the fourth, sixth, eighth and tenth bring wheels 1, 2, 3
    // and 4.
    EXPECT_EQ(wheels, (std::vector<std::string>{"Car_Wheel_5.png", "Car_Wheel_5.png", "Car_Wheel_5.png",
                                                "Car_Wheel_1.png", "Car_Wheel_1.png", "Car_Wheel_2.png",
                                                "Car_Wheel_2.png", "Car_Wheel_3.png", "Car_Wheel_3.png",
                                                "Car_Wheel_4.png"}));
}

}  // namespace
}  // namespace zuvo
