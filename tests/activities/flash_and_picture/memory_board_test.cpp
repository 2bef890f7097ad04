/*
 * Tests the memory game by turning cards by index on the open board. Some tests use the sample
 * records, where neighbouring cards such as 0 and 1 form a pair; others write their own through
 * card and recordOf. Errors, button sounds and the look of the faces show whether a tap was taken,
 * matched or ignored.
 */
#include "activities/flash_and_picture/flip_cards_pattern_1.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

// The name decides which cards match. In a game of type 1 the opacity tells the two sides apart,
// so 255 and 254 make opposite sides that look nearly alike.
Value card(const char* name, int opacity = 255) {
    return Array{"Apple.png", 1, opacity, name};
}

Value recordOf(int gameType, const Array& cards) {
    Value record = Dictionary{{"GAME_TYPE", gameType}};
    // Cards are used two at a time, so the list needs an even length; the cards at 2 and 3 become
    // PAIR_2.
    for (std::size_t first = 0; first < cards.size(); first += 2) {
        record.set("PAIR_" + std::to_string(first / 2 + 1),
                   Dictionary{{"IMAGE_1", cards[first]}, {"IMAGE_2", cards[first + 1]}});
    }
    return record;
}

class MemoryBoard : public AppTest {
protected:
    const int birds = worksheetOf("FlipCards_Pattern_1", "BIRDS");

    void write(const Value& record) { writeData("Flip_The_Cards.plist", Dictionary{{"BIRDS", record}}); }
    const MemoryCard& at(int number) { return screen<FlipCards_Pattern_1>().game().cards().at(number); }

    void turn(int first, int second) {
        tap(at(first).back.position());
        tap(at(second).back.position());
    }
};

TEST_F(MemoryBoard, MissesCostStarsAndTheBarEndsFull) {
    EXPECT_EQ(play(birds, 3), 3);

    open(worksheetOf("FlipCards_Pattern_1", "NUMBER_1_2_3"));
    for (const int first : {0, 2, 4}) {
        turn(first, first + 1);
        wait(2.3);
    }
    EXPECT_EQ(nodes<ProgressBar>().front()->percentage(), 100);  // three shares are only 99
    wait(1.5);
    EXPECT_EQ(stars(), 0);
    wait(0.4);
    EXPECT_EQ(stars(), 5);
}

TEST_F(MemoryBoard, AMissShutsOnlyTheBoardUntilBothCardsHaveTurnedBack) {
    open(birds);
    turn(0, 2);
    wait(1.0);
    EXPECT_EQ(at(2).face->scaleX(), at(2).faceScale);
    EXPECT_TRUE(input::enabled());
    // The two missed cards are still open, so these taps make no sound although input as a whole
    // is on.
    turn(4, 5);
    EXPECT_EQ(timesPlayed("Tap Button.ogg"), 2);

    wait(0.9);
    EXPECT_EQ(errors(), 1);
    EXPECT_FALSE(at(0).face->shown() || at(2).plate->shown());
    turn(0, 1);
    wait(1.7);
    EXPECT_EQ(at(0).face->opacity(), 160);
    EXPECT_EQ(at(1).face->opacity(), 150);
}

TEST_F(MemoryBoard, AnOpenOrTakenCardIsNeverTurnedAgain) {
    open(birds);
    // The second tap on card 0 is ignored. Card 1 then completes the pair, which makes two sounds
    // in all.
    turn(0, 0);
    tap(at(1).back.position());
    wait(2.0);
    at(1).back.scale(1);  // it is the card's state that guards it, not its folded back
    turn(1, 0);
    EXPECT_EQ(timesPlayed("Tap Button.ogg"), 2);
    EXPECT_EQ(errors(), 0);
}

TEST_F(MemoryBoard, NamesMatchAcrossPairsButASidedGameNeedsBothSides) {
    for (const int gameType : {0, 1}) {
        write(recordOf(gameType, {card("a"), card("a", 254), card("a"), card("a", 254)}));
        open(birds);
        // Both cards are named "a" and have opacity 255. That is a match in type 0, but in type 1
        // they are on the same side and cost one error.
        turn(0, 2);
        EXPECT_EQ(errors(), gameType);
    }
}

TEST_F(MemoryBoard, ARecordThatCouldNeverBeFinishedIsNotAvailable) {
    const Value colourless = Array{"LABEL7", 60, 255, "b"};
    // Each record has one fault. Fourteen cards all match one another but have no layout, and in
    // "a lone name" the single b could never be paired.
    const std::map<std::string, Value> records{
        {"no pairs", recordOf(0, {})},
        {"no layout", recordOf(0, Array(14, card("a")))},
        {"a lone name", recordOf(0, {card("a"), card("a"), card("a"), card("b")})},
        {"one side only", recordOf(1, {card("a"), card("a", 254), card("b"), card("b")})},
        {"no colour", recordOf(0, {card("a"), card("a"), card("b"), colourless})},
    };
    for (const auto& [fault, record] : records) {
        write(record);
        EXPECT_TRUE(isUnavailable(birds)) << fault;
    }
}

}  // namespace
}  // namespace zuvo
