/*
 * Plays the bamboo crossing through taps and timed waits, then checks where the character stands,
 * which row is next and what was counted. The fixture opens one worksheet for every test, and its
 * helpers look bamboos up in the current row, so an index must be fetched again after each
 * landing.
 */
#include "activities/action/bamboo_jump.h"

#include "app/worksheet_unavailable.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

class BambooCrossing : public AppTest {
protected:
    BambooCrossing() { open(worksheetOf("Bamboo_Jump", key)); }

    const Bamboo_Jump& crossing() { return screen<Bamboo_Jump>(); }

    // Both ends of the row are included. The exception stops a test whose row lacks the wanted
    // kind.
    int firstOf(bool right) {
        for (int index = crossing().rowFirst(); index <= crossing().rowLast(); ++index) {
            if (crossing().bamboo(index).right == right) return index;
        }
        throw std::logic_error("no such bamboo in the row");
    }

    void tapOn(int index) { tap(*crossing().bamboo(index).answer); }

    Vec2 jumperPlace() { return crossing().jumper().position(); }

    static constexpr const char* key = "NUMBER_2";
};

TEST_F(BambooCrossing, ABambooTappedWhileItRisesIsLandedOnAtItsTop) {
    wait(4.05);
    const int right = firstOf(true);
    ASSERT_TRUE(waitUntil([&] { return crossing().bamboo(right).pole->runsAction(); }, 1));
    wait(0.1);  // it has started to rise
    tapOn(right);
    wait(1.9);
    EXPECT_EQ(jumperPlace(), crossing().bamboo(right).place + (Vec2{0, 248}));
    // The row started at index 0, so the first one held bamboos 0 and 1.
    EXPECT_EQ(crossing().rowFirst(), 2);
}

TEST_F(BambooCrossing, AWrongBambooMakesTheCharacterFallAndComeBackToTheBank) {
    wait(7.2);
    tapOn(firstOf(false));
    EXPECT_EQ(errors(), 1);
    wait(1.55);
    EXPECT_EQ(timesPlayed("Character_Die.ogg"), 1);
    wait(2.5);
    EXPECT_EQ(jumperPlace(), (Vec2{132, 280}));
    EXPECT_FALSE(crossing().jumper().runsAction());
    EXPECT_EQ(crossing().rowFirst(), 0);
}

TEST_F(BambooCrossing, AfterTheThirdRowTheCharacterWalksOffAndTheStarsFollow) {
    wait(7.2);
    for (int row = 0; row < 3; ++row) {
        tapOn(firstOf(true));
        // The next tap needs the new row, so the first two rounds wait for the jumper to stand
        // still. After the last row it goes on to walk off, so that round does not wait.
        ASSERT_TRUE(waitUntil([&] { return !crossing().jumper().runsAction() || row == 2; }, 2));
    }
    EXPECT_TRUE(waitUntil([&] { return stars() == 5; }, 9));
    EXPECT_GT(jumperPlace().x, 1024);
}

TEST_F(BambooCrossing, ARowWithoutARightBambooIsNotAvailable) {
    Value entry = sampleEntry("Bamboo_jump.plist", key);
    Value row = entry["Row_2"];
    // With tag 1 on objects 3 to 5, the second row has no right bamboo left and the crossing could
    // never be finished.
    for (int object = 3; object <= 5; ++object) {
        Value record = row["Object_" + std::to_string(object)];
        record.set("Tag", 1);
        row.set("Object_" + std::to_string(object), record);
    }
    entry.set("Row_2", row);
    writeData("Bamboo_jump.plist", Dictionary{{key, entry}});
    EXPECT_TRUE(isUnavailable(worksheetOf("Bamboo_Jump", key)));
}

}  // namespace
}  // namespace zuvo
