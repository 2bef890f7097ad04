/*
 * Plays the pattern boards, where plates are dragged onto blanks and match by tag. The fixture
 * looks up a fitting or a wrong plate on the live board, so the tests do not depend on how the
 * plates are laid out. A worksheet may hold a list of keys, with one board after another, and
 * board() must then be asked again for the current one. Errors add up over the boards and decide
 * the stars at the end.
 */
#include "activities/sorting/pattern_complete.h"

#include "app/navigation.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

constexpr int shapes = 1705;     // the key list {"2d_shape_1", "2d_shape_2"}: two pictures, then three
constexpr int rainCycle = 1764;  // {"rain_cycle"}

class Patterns : public AppTest {
protected:
    void openBoard(int worksheet) {
        open(worksheet);
        ASSERT_TRUE(waitUntil([&] { return board().boardShown(); }, 5));
    }

    const pattern_complete& board() const { return screen<pattern_complete>(); }

    void dropOn(int plate, int blank) {
        drag(board().plates().at(plate).plate.position(), board().blanks().at(blank).mark.position());
    }
    // Finds the first plate not yet placed that has the blank's tag. `skip` leaves one plate out,
    // which gives a second one where two blanks hide the same picture.
    int plateFor(int blank, int skip = -1) const {
        const auto& plates = board().plates();
        for (int plate = 0; plate < std::ssize(plates); ++plate) {
            if (plate != skip && !plates[plate].placed && plates[plate].tag == board().blanks().at(blank).tag)
                return plate;
        }
        throw std::runtime_error("no plate left for that blank");
    }
    // Does not look at whether a plate is placed, so call it before the board is filled, as the
    // tests here do.
    int plateNotFor(int blank) const {
        const auto& plates = board().plates();
        for (int plate = 0; plate < std::ssize(plates); ++plate) {
            if (plates[plate].tag != board().blanks().at(blank).tag) return plate;
        }
        throw std::runtime_error("every plate fits that blank");
    }
    void fillAll() {
        // The plate is looked up anew for each blank, because a plate placed by an earlier drop
        // must not be chosen again for a blank with the same tag.
        for (int blank = 0; blank < pattern_complete::blankCount; ++blank) dropOn(plateFor(blank), blank);
    }
};

TEST_F(Patterns, AWrongPlateCostsOneAndOneBetweenBlanksNothing) {
    openBoard(rainCycle);
    dropOn(plateNotFor(0), 0);
    EXPECT_EQ(errors(), 1);
    const AnswerPlate& plate = board().plates().at(plateFor(0));
    // Let go away from the blanks, the plate costs nothing, and it must be back at its home by the
    // end of the drag.
    drag(plate.plate.position(), {512, 160});
    EXPECT_EQ(errors(), 1);
    EXPECT_EQ(plate.plate.position(), plate.home);
    EXPECT_FALSE(plate.placed);
}

TEST_F(Patterns, AFilledBlankTakesNoSecondPlate) {
    openBoard(shapes);  // blanks 1 and 3 hide the same picture
    const int first = plateFor(0);
    dropOn(first, 0);
    const int second = plateFor(2, first);
    // This plate has the right tag for blank 0, so only the fact that the blank is filled can turn
    // it away, and that is no error.
    dropOn(second, 0);
    EXPECT_FALSE(board().plates()[second].placed);
    EXPECT_TRUE(board().blanks()[2].mark.visible());
    EXPECT_EQ(errors(), 0);
}

TEST_F(Patterns, EachKeyIsABoardOfItsOwnAndEveryKeyCounts) {
    openBoard(shapes);
    wait(0.1);
    EXPECT_EQ(shown("tuvina_Hand.png").size(), 1U);
    dropOn(plateNotFor(0), 0);
    fillAll();
    EXPECT_EQ(errors(), 1);
    wait(3.6);  // the next key's board
    ASSERT_TRUE(waitUntil([&] { return board().boardShown(); }, 5));
    wait(0.1);
    // The miss on the first board still counts on the second.
    EXPECT_EQ(errors(), 1);
    EXPECT_TRUE(shown("tuvina_Hand.png").empty());
    fillAll();
    // 3.5 + 5 + 2 is 10.5 s, so the stars must stay away for 10.3 s and come within the next 0.5
    // s. There are four because of the one error.
    EXPECT_FALSE(waitUntil([&] { return stars() > 0; }, 3.5 + 5 + 2 - 0.2));
    EXPECT_TRUE(waitUntil([&] { return stars() == 4; }, 0.5));
}

TEST_F(Patterns, AnEntryOfAnUnknownPatternIsNotAvailable) {
    Value entry = sampleEntry("pattern_completes.plist", "rain_cycle");
    entry.set("total_item", 5);
    writeData("pattern_completes.plist", Dictionary{{"rain_cycle", entry}});
    EXPECT_THROW(pattern_complete::createScene({"rain_cycle"}, 0), WorksheetUnavailable);
    EXPECT_THROW(pattern_complete::createScene({"rain_cycle"}, 1), WorksheetUnavailable);
}

}  // namespace
}  // namespace zuvo
