/*
 * Drags the jigsaw pieces of the pot and the truck and checks how near a drop must be, what a miss
 * costs, when touches return and which piece a finger takes. The pot's board is reached by two
 * taps and then a showing hand, the truck's by waiting until it stands. Tests read the live
 * pieces, each with a loose part that moves and a target that stays as its home. Some change a
 * copy of the sample record, which must be written before the worksheet opens.
 */
#include <fmt/core.h>

#include "activities/themed_pot_truck/Car_Reparing_Jigshow.h"
#include "activities/themed_pot_truck/Tijori_Jigsaw_Puzzle.h"
#include "engine/input/input.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

// The entry with piece `number`'s start moved.
Value withStart(Value entry, int number, Vec2 at) {
    // Each axis has its own table in the entry, so piece 3 is changed at "posx3" in
    // "panel_Positionx" and at "posy3" in "panel_Positiony". Fractions are cut off by the cast to
    // int.
    for (const auto& [axis, value] : {std::pair{"x", at.x}, std::pair{"y", at.y}}) {
        Value starts = entry[fmt::format("panel_Position{}", axis)];
        starts.set(fmt::format("pos{}{}", axis, number), static_cast<int>(value));
        entry.set(fmt::format("panel_Position{}", axis), starts);
    }
    return entry;
}

class PotTruckJigsaw : public AppTest {
protected:
    const int pot = worksheetOf("Tijori_Jigsaw_Puzzle", "Lion");
    const int truck = worksheetOf("Car_Reparing_Jigshow", "Game_1");
    static constexpr Seconds truckBoardStands = 14;

    const Tijori_Jigsaw_Puzzle& potScreen() { return screen<Tijori_Jigsaw_Puzzle>(); }
    const JigsawGame& potGame() { return potScreen().game(); }
    const JigsawGame& truckGame() { return screen<Car_Reparing_Jigshow>().game(); }
    // Gives where the loose piece is now, not where it began. Tests that need the slot after a
    // drag must keep it beforehand.
    static Vec2 start(const JigsawPiece& piece) { return piece.loose.position(); }
    static Vec2 home(const JigsawPiece& piece) { return piece.target.position(); }

    // Returns on the second tap, while the board has yet to grow and the hand to show the way.
    // Callers wait 4 s more before they drag, unless the arrival itself is what they test.
    void openThePot() {
        wait(2);
        tap(potScreen().frame().pot());
        wait(1.1);
        tap(potScreen().frame().popupPot());
    }
};

TEST_F(PotTruckJigsaw, WrongDropsCostStarsInThePotAndInTheWorkshop) {
    EXPECT_EQ(play(pot, 3), 3);
    EXPECT_EQ(play(truck, 3), 3);
}

TEST_F(PotTruckJigsaw, ThePotsPiecesGoInWithin45AndAreBackAtOnceAndEveryPieceLocksTheBoardASecond) {
    open(pot);
    openThePot();
    wait(4);
    const JigsawPiece& piece = potGame().pieces().front();
    const Vec2 slot = start(piece);
    // 46 is one too many: the piece is in its slot again with no wait at all, and the miss is
    // counted.
    drag(slot, home(piece) + Vec2{46, 0});
    EXPECT_EQ(start(piece), slot);
    EXPECT_EQ(errors(), 1);
    // 45 on both axes is about 64 in a straight line, yet the piece goes in, so each axis is
    // measured by itself.
    drag(slot, home(piece) + Vec2{45, -45});
    EXPECT_TRUE(piece.placed);
    EXPECT_FALSE(piece.loose.visible());
    EXPECT_TRUE(piece.target.visible());
    // Looks at 1.05 s and again at 1.15 s, on either side of the moment when the board unlocks.
    wait(1.05);
    EXPECT_FALSE(input::enabled());
    wait(0.1);
    EXPECT_TRUE(input::enabled());
    EXPECT_EQ(potScreen().frame().bar().percentage(), 25);
}

// Touches come back 1.1 s after the last piece as after every other: nothing is left to take, but the HUD's
// buttons hear until the star screen, 7 s after the piece.
TEST_F(PotTruckJigsaw, ThePotsTouchesComeBackAfterTheLastPieceAsAfterEveryOther) {
    open(pot);
    openThePot();
    wait(4);
    for (const JigsawPiece& piece : potGame().pieces()) {
        // The piece before has locked the board for 1.1 s, and a drag made meanwhile would be
        // lost. The limit of 2 s leaves room for that.
        ASSERT_TRUE(waitUntil(input::enabled, 2));
        drag(start(piece), home(piece));
        ASSERT_TRUE(piece.placed);
    }
    const Finale finale = waitForTheStars();
    EXPECT_NEAR(finale.touchesBack, 1.1, 0.02);
    EXPECT_NEAR(finale.starScreen, 7, 0.02);
}

TEST_F(PotTruckJigsaw, ThePotTakesTheHighestNumberedPieceUnderTheFinger) {
    Value entry = sampleEntry("tijori_JigsawPuzzel.plist", "Lion");
    // Pieces are numbered from 1 but indexed from 0: numbers 3 and 4 are pieces()[2] and
    // pieces()[3]. Their starts are so close that the finger at (645, 567) lies on both.
    entry = withStart(entry, 3, {640, 565});
    entry = withStart(entry, 4, {650, 570});
    writeData("tijori_JigsawPuzzel.plist", Dictionary{{"Lion", entry}});
    open(pot);
    openThePot();
    wait(4);
    input::fingerDown({645, 567});
    input::fingerMoved({645, 300});
    // The finger took the piece 5 to the left of its centre and 3 below it, and that offset is
    // kept: (645, 300) puts the piece at (650, 303).
    EXPECT_EQ(potGame().pieces()[3].loose.position(), Vec2(650, 303));
    EXPECT_EQ(potGame().pieces()[2].loose.position(), Vec2(640, 565));
    input::fingerUp({645, 300});
}

TEST_F(PotTruckJigsaw, ThePotCountsEveryMissButSaysSoOnAboutOneInFour) {
    open(pot);
    openThePot();
    wait(4);
    // Clears what was played while the pot opened, so that the count below holds the misses'
    // sounds alone.
    takeSounds();
    const JigsawPiece& piece = potGame().pieces().front();
    // No wait is needed between misses, because a missed piece is back in its slot at once.
    for (int miss = 0; miss < 40; ++miss) drag(start(piece), home(piece) + Vec2{100, 0});
    EXPECT_EQ(errors(), 40);
    int sounds = 0;
    for (const std::string& sound : takeSounds()) {
        sounds += sound == "No.ogg" || sound == "ohono.ogg" || sound == "wrong_ans123.ogg";
    }
    // The choice is by chance: one in four of 40 would be 10, and the bounds of 4 to 19 leave wide
    // room for luck.
    EXPECT_GT(sounds, 3);
    EXPECT_LT(sounds, 20);
}

TEST_F(PotTruckJigsaw, NothingOnAHiddenOrArrivingBoardTakesATouch) {
    open(pot);
    wait(2);
    const JigsawPiece& potPiece = potGame().pieces().front();
    drag(start(potPiece), home(potPiece));  // the pot is still closed
    EXPECT_FALSE(potPiece.placed);
    tap(potScreen().frame().pot());
    wait(1.1);
    tap(potScreen().frame().popupPot());
    wait(1.0);  // the board is growing, and the hand shows the way
    // Forces touches on, so that the board itself has to refuse the drag and not the closed gate.
    input::setEnabled(true);
    drag(start(potPiece), home(potPiece));
    EXPECT_FALSE(potPiece.placed);

    open(truck);
    wait(truckBoardStands - 0.5);
    const JigsawPiece& truckPiece = truckGame().pieces().front();
    drag(start(truckPiece), home(truckPiece));
    EXPECT_FALSE(truckPiece.placed);
    EXPECT_EQ(errors(), 0);
    wait(0.5);
    drag(start(truckPiece), home(truckPiece));
    EXPECT_TRUE(truckPiece.placed);
}

TEST_F(PotTruckJigsaw, WithTwoPiecesTheHandStartsAtTheLastPiece) {
    Value entry = sampleEntry("tijori_JigsawPuzzel.plist", "Lion");
    entry.set("max_part", 2);
    writeData("tijori_JigsawPuzzel.plist", Dictionary{{"Lion", entry}});
    open(pot);
    openThePot();
    wait(1.6);
    const auto hands = nodes<Sprite>();
    const auto shown = std::ranges::find_if(
        hands, [](const Sprite* each) { return each->name() == "Hand.png" && each->visible(); });
    ASSERT_NE(shown, hands.end());
    // With max_part at 2 the last piece is index 1, and the hand must stand exactly on it.
    EXPECT_EQ((*shown)->position(), start(potGame().pieces()[1]));
}

TEST_F(PotTruckJigsaw, ACancelledDragLeavesThePieceHeldAtNoCost) {
    for (const bool inThePot : {true, false}) {
        open(inThePot ? pot : truck);
        if (inThePot) {
            openThePot();
            wait(4);
        } else {
            wait(truckBoardStands);
        }
        const JigsawPiece& piece = (inThePot ? potGame() : truckGame()).pieces().front();
        const Vec2 slot = start(piece);
        input::fingerDown(slot);
        input::fingerMoved(slot + Vec2{0, 100});
        input::cancelTouch();
        wait(0.6);
        EXPECT_EQ(start(piece), slot + Vec2(0, 100)) << inThePot;
        EXPECT_EQ(errors(), 0) << inThePot;
        // The new touch carries on with the held piece; let go 150 from its slot it counts as a
        // miss, the one error expected. The wait gives the truck's piece time to glide back.
        drag(slot + Vec2{0, 100}, slot + Vec2{0, 150});
        wait(0.6);
        EXPECT_EQ(start(piece), slot) << inThePot;
        EXPECT_EQ(errors(), 1) << inThePot;
    }
}

TEST_F(PotTruckJigsaw, TheTrucksPieceGlidesHomeWithin50AndSparklesWhereItWasLetGo) {
    open(truck);
    wait(truckBoardStands);
    const JigsawPiece& piece = truckGame().pieces().front();
    drag(start(piece), home(piece) + Vec2{51, 0});
    EXPECT_EQ(errors(), 1);
    // The truck's missed piece glides back, so the next drag must wait until it can be taken from
    // its slot.
    wait(0.6);
    const Vec2 letGo = home(piece) + Vec2{50, -50};
    drag(start(piece), letGo);
    EXPECT_TRUE(piece.placed);
    const auto sparkles = nodes<Particles>();
    // Compares with the place of the drop, 50 off on each axis, and not with the piece's home; a
    // distance under 1 allows for rounding.
    EXPECT_TRUE(std::ranges::any_of(sparkles, [&](const Particles* each) {
        return (each->position() - letGo).length() < 1 && each->emitting();
    }));
    wait(0.5);
    EXPECT_EQ(start(piece), home(piece));
}

}  // namespace
}  // namespace zuvo
