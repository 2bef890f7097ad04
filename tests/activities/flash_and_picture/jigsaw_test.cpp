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
        EXPECT_EQ(play(worksheetOf("Jigsaw_Puzzle", key), 1), 4);
        ASSERT_EQ(pieces().size(), count);
        const Rect whole = node(pieces().front().target.name()).box();
        const std::vector<Rect> parts = cutPicture(whole.size, count);
        for (int index = 0; index < count; ++index) {
            const Rect box = pieces()[index].target.box();
            EXPECT_EQ((Rect{{box.left() - whole.left(), whole.top() - box.top()}, box.size}), parts[index]);
        }
    }
}

TEST_F(Jigsaw, APieceIsInWithin45UnitsOnEachAxisAndOtherwiseBackAtOnce) {
    begin(dog);
    const JigsawPiece& piece = pieces().front();
    const Vec2 slot = piece.loose.position();
    const Vec2 grip{30, -20};
    for (const Vec2 gap : {Vec2{46, 0}, Vec2{0, -46}}) {
        drag(slot + grip, piece.target.position() + grip + gap);
        EXPECT_EQ(piece.loose.position(), slot);
        EXPECT_EQ(piece.loose.z(), 0);
    }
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
        {"a cancelled touch", input::cancelTouch},
        {"input switched off", [] { input::setEnabled(false); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        begin(dog);
        const Sprite& piece = pieces().front().loose;
        const Vec2 slot = piece.position();
        input::fingerDown(slot);
        input::fingerMoved({500, 600});
        ASSERT_NE(piece.position(), slot);
        interrupt();
        EXPECT_EQ(piece.position(), slot) << name;
        EXPECT_EQ(piece.z(), 0) << name;
    }
}

TEST_F(Jigsaw, APieceCountWithoutACutOrAMissingPictureIsNotAvailable) {
    for (const auto& [member, value] : {Member{"max_part", 3}, Member{"image_name", "lost.png"}}) {
        Value entry = sampleEntry("JigsawPuzzel.plist", "Dog");
        entry.set(member, value);
        writeData("JigsawPuzzel.plist", Dictionary{{"Dog", entry}});
        EXPECT_TRUE(isUnavailable(dog)) << member;
    }
}

}  // namespace
}  // namespace zuvo
