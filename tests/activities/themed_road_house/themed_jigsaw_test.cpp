/*
 * Tests the jigsaws on the road and at the house: how near a piece must be dropped, what becomes
 * of a held piece when its touch is broken off, and how the finished house puzzle opens its door.
 * The fixture's piece helpers read the road's screen, so the house test goes through its own.
 * Drags count once the board has settled, hence the waits after each opening.
 */
#include "activities/themed_road_house/house_Jigsaw_Puzzle.h"
#include "activities/themed_road_house/road_Jigsaw_Puzzle.h"
#include "engine/input/input.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

class ThemedJigsaw : public AppTest {
protected:
    // The jigsaws are opened by number: these are the first of each, of four pieces.
    const int road = 234;
    const int house = 583;

    const JigsawPiece& piece(int index) { return screen<road_Jigsaw_Puzzle>().game().pieces().at(index); }
    Vec2 home(int index) { return piece(index).target.position(); }
};

TEST_F(ThemedJigsaw, WrongDropsCostStarsOnTheRoadAndAtTheHouse) {
    EXPECT_EQ(play(road, 3), 3);
    EXPECT_EQ(play(house, 3), 3);
}

TEST_F(ThemedJigsaw, APieceGlidesInWithin50OnEachAxisAndOtherwiseGlidesBack) {
    open(road);
    wait(5);
    const Vec2 start = piece(0).loose.position();
    drag(start, home(0) + Vec2{51, 0});
    EXPECT_EQ(errors(), 1);
    // This drop would be exactly right, so the piece ending at its start proves that the drag
    // never took it.
    drag(piece(0).loose.position(), home(0));  // on its way back it cannot be taken
    wait(0.5);
    EXPECT_EQ(piece(0).loose.position(), start);

    // Both axes are at the limit of 50 together; one more on a single axis was a miss above.
    drag(start, home(0) + Vec2{50, -50});
    EXPECT_TRUE(piece(0).placed);
    wait(0.5);
    EXPECT_EQ(piece(0).loose.position(), home(0));
    EXPECT_EQ(errors(), 1);
}

TEST_F(ThemedJigsaw, NoTouchLeavesAPieceHeld) {
    struct Case {
        const char* name;
        std::function<void()> interrupt;
        int errors;
    };
    const std::vector<Case> cases{{"input switched off", [] { input::setEnabled(false); }, 0}};
    for (const auto& [name, interrupt, cost] : cases) {
        open(road);
        wait(5);
        const Vec2 start = piece(1).loose.position();
        input::fingerDown(start);
        input::fingerMoved({400, 400});
        interrupt();
        // Touches must be back on before the closing drag, or that drag would prove nothing about
        // a piece still held.
        input::setEnabled(true);
        wait(0.6);
        EXPECT_EQ(piece(1).loose.position(), start) << name;
        EXPECT_EQ(errors(), cost) << name;
        // Moves a finger elsewhere on the board: a piece still held would follow it.
        drag({300, 600}, {350, 620});
        EXPECT_EQ(piece(1).loose.position(), start) << name;
    }
}

TEST_F(ThemedJigsaw, ACancelledTouchLeavesThePieceHeldForTheNextTouch) {
    // The plus turns each lambda into a plain function pointer, giving the two one common type
    // that the list can hold. The second way is a new finger coming down before the first has
    // lifted.
    for (const auto cancel : {+[] { input::cancelTouch(); }, +[] { input::fingerDown({300, 250}); }}) {
        open(road);
        wait(5);
        const Vec2 start = piece(1).loose.position();
        const Vec2 otherStart = piece(0).loose.position();
        input::fingerDown(start);
        input::fingerMoved(start + Vec2{-60, -60});
        cancel();
        wait(0.6);
        EXPECT_EQ(piece(1).loose.position(), start + Vec2(-60, -60));
        EXPECT_EQ(errors(), 0);

        drag(otherStart, otherStart + Vec2{0, 40});  // it takes no other piece, but moves the held one
        EXPECT_EQ(piece(0).loose.position(), otherStart);
        EXPECT_EQ(errors(), 1);
        wait(0.6);
        EXPECT_EQ(piece(1).loose.position(), start);
    }
}

TEST_F(ThemedJigsaw, TheDoorOpensOnceAfterTheHandleTurns) {
    open(house);
    wait(5);
    const auto& screen = this->screen<house_Jigsaw_Puzzle>();
    tap(screen.frame().door());
    wait(4);
    for (const JigsawPiece& each : screen.game().pieces()) {
        // Start and end are both taken in frame coordinates, as a drag needs them.
        drag(each.loose.frameBox().centre(), each.target.toFrame({}));
        wait(0.6);
    }
    wait(5);
    tap(*screen.frame().handle());
    wait(5.9);
    // The sound is due about 6 s after the tap on the handle: none at 5.9 s, one at 6.1 s, and
    // still one 8 s later.
    EXPECT_EQ(timesPlayed("opendoor.ogg"), 0);
    wait(0.2);
    EXPECT_EQ(timesPlayed("opendoor.ogg"), 1);
    wait(8);  // past the star screen's coming
    EXPECT_GT(stars(), 0);
    EXPECT_EQ(timesPlayed("opendoor.ogg"), 1);
}

}  // namespace
}  // namespace zuvo
