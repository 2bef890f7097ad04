/*
 * Tests the jigsaw by dragging loose pieces towards their targets and reading both sprites of a
 * piece. The pieces belong to the open screen, so they are fetched again after each opening, and a
 * slot's position is copied before the drag that changes it. Beyond the plain drop, the tests
 * break a drag off with a second finger, with input switched off or with a cancelled touch, and
 * check where the held piece ends up.
 */
#include "activities/flash_and_picture/jigsaw_puzzle.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

class Jigsaw : public AppTest {
protected:
    const int dog = worksheetOf("Jigsaw_Puzzle", "Dog");

    const std::vector<JigsawPiece>& pieces() { return screen<Jigsaw_Puzzle>().game().pieces(); }

    void begin(int worksheet) {
        open(worksheet);
        wait(2.0);
    }
};

TEST_F(Jigsaw, TwoFourAndSixPiecesCoverTheirPartsOfThePicture) {
    for (const auto& [key, count] : {std::pair{"Flute", 2}, {"Dog", 4}, {"Cube", 6}}) {
        // One miss on purpose leaves four of the five stars.
        EXPECT_EQ(play(worksheetOf("Jigsaw_Puzzle", key), 1), 4);
        ASSERT_EQ(pieces().size(), count);
        const Rect whole = node(pieces().front().target.name()).box();
        const std::vector<Rect> parts = cutPicture(whole.size, count);
        for (int index = 0; index < count; ++index) {
            const Rect box = pieces()[index].target.box();
            // Scene y grows upwards, while the cut parts are measured down from the picture's top
            // edge, so the top-left piece has to come out at 0, 0.
            EXPECT_EQ((Rect{{box.left() - whole.left(), whole.top() - box.top()}, box.size}), parts[index]);
        }
    }
}

TEST_F(Jigsaw, APieceIsInWithin45UnitsOnEachAxisAndOtherwiseBackAtOnce) {
    begin(dog);
    const JigsawPiece& piece = pieces().front();
    const Vec2 slot = piece.loose.position();
    // The piece is gripped off its centre. Adding the same offset to both ends of the drag cancels
    // it, so the gap alone decides how far the piece lands from its target.
    const Vec2 grip{30, -20};
    // 46 on a single axis is already too far, even with the other axis exact.
    for (const Vec2 gap : {Vec2{46, 0}, Vec2{0, -46}}) {
        drag(slot + grip, piece.target.position() + grip + gap);
        EXPECT_EQ(piece.loose.position(), slot);
        EXPECT_EQ(piece.loose.z(), 0);
    }
    // Both axes are at their limit of 45. The drop counts although the straight distance is about
    // 64, so the axes are tested separately. The tap that follows on the placed piece adds no
    // error.
    drag(slot + grip, piece.target.position() + grip + Vec2{-45, 45});
    EXPECT_TRUE(piece.target.visible());
    tap(piece.loose);
    EXPECT_EQ(errors(), 2);
}

TEST_F(Jigsaw, NoTouchStrandsTheHeldPiece) {
    const std::map<std::string, std::function<void()>> interruptions{
        {"a second finger",
         [this] {
             input::fingerDown(pieces()[1].loose.position(), 1);
             input::fingerUp(pieces()[1].loose.position(), 1);
             input::fingerUp({500, 600});
         }},
        {"input switched off", [] { input::setEnabled(false); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        begin(dog);
        const Sprite& piece = pieces().front().loose;
        const Vec2 slot = piece.position();
        input::fingerDown(slot);
        input::fingerMoved({500, 600});
        // Makes sure that the piece really is in the hand, as the checks after the interruption
        // would otherwise pass without a drag.
        ASSERT_NE(piece.position(), slot);
        interrupt();
        EXPECT_EQ(piece.position(), slot) << name;
        EXPECT_EQ(piece.z(), 0) << name;
    }
}

TEST_F(Jigsaw, ACancelledTouchLeavesThePieceHeldUntilAnotherIsTaken) {
    begin(dog);
    const Sprite& first = pieces()[0].loose;
    const Sprite& second = pieces()[1].loose;
    const Vec2 firstSlot = first.position();
    const Vec2 secondSlot = second.position();
    input::fingerDown(firstSlot);
    input::fingerMoved({500, 600});
    takeSounds();
    input::fingerDown({60, 60});  // the lift was lost; this touch lands on no piece
    EXPECT_EQ(first.position(), Vec2(500, 600));
    input::fingerMoved({900, 650});  // and carries the held one on
    input::cancelTouch();
    wait(0.5);
    EXPECT_EQ(first.position(), Vec2(900, 650));
    // The z of 100 shows that the piece is still held; one back in its slot has 0.
    EXPECT_EQ(first.z(), 100);
    EXPECT_EQ(errors(), 0);
    EXPECT_THAT(takeSounds(), testing::IsEmpty());

    drag(secondSlot, {300, 600});  // it takes the piece under it, and leaves the other where it lies
    EXPECT_EQ(second.position(), secondSlot);
    EXPECT_EQ(first.position(), Vec2(900, 650));
    EXPECT_EQ(errors(), 1);
    // Taken up again and dropped far from its target, the stranded piece goes home at last and
    // costs the second error.
    drag({900, 650}, {920, 670});
    EXPECT_EQ(first.position(), firstSlot);
    EXPECT_EQ(errors(), 2);
}

TEST_F(Jigsaw, APieceCountWithoutACutOrAMissingPictureIsNotAvailable) {
    // Pictures are cut into 2, 4 or 6 parts in the tests above; 3 has no cut.
    for (const auto& [member, value] : {Member{"max_part", 3}, Member{"image_name", "lost.png"}}) {
        Value entry = sampleEntry("JigsawPuzzel.plist", "Dog");
        entry.set(member, value);
        writeData("JigsawPuzzel.plist", Dictionary{{"Dog", entry}});
        EXPECT_TRUE(isUnavailable(dog)) << member;
    }
}

}  // namespace
}  // namespace zuvo
