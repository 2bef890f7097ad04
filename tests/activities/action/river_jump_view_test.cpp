/*
 * Plays the river crossing stone by stone and checks the labels, the falls, the order of the lines
 * and the leap to the bank. Rivers are opened by their key, which the fixture turns into a
 * worksheet number through the worksheet table. Input is off during a fall, and only the current
 * line answers, so the tests wait out each move before the next tap.
 */
#include "activities/action/river_jump_view.h"

#include <set>

#include "app/worksheet_unavailable.h"
#include "dispatch/worksheet_table.h"
#include "engine/skeleton/skeleton.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

class RiverCrossing : public AppTest {
protected:
    // The river's key is its second argument.
    static int riverOf(const std::string& key) {
        // The activity is compared before the second argument is read, because at(1) would throw
        // on an entry with fewer arguments. The first match wins, and an unknown key throws.
        for (const WorksheetEntry& entry : WorksheetTable::entries()) {
            const Arguments& arguments = entry.outcomes.front();
            if (entry.activity == "River_Jump_View" && entry.outcomes.size() == 1 &&
                arguments.at(1) == Argument{key}) {
                return entry.number;
            }
        }
        throw std::invalid_argument("no river has the key " + key);
    }

    void openRiver(const std::string& key) {
        open(riverOf(key));
        wait(0.1);
    }

    // A line may hold several wrong stones, in which case the first in the node list is returned.
    RiverStone& stoneOf(int row, bool right) {
        for (RiverStone* stone : nodes<RiverStone>()) {
            if (stone->row == row && stone->right == right) return *stone;
        }
        throw std::logic_error("no such stone");
    }

    Skeleton& character() {
        for (Skeleton* figure : nodes<Skeleton>()) {
            // The parent check passes over any figure of the same name that sits deeper in the
            // scene.
            if (figure->name() == "Boy.json" && figure->parent() == &screen()) return *figure;
        }
        throw std::logic_error("no character");
    }
    Vec2 characterPlace() { return character().position(); }
};

TEST_F(RiverCrossing, ANumberOfAnyLengthIsRightAndItsDistractorsAreOtherDigits) {
    for (const std::string number : {"23", "100"}) {
        openRiver(number);
        // The set drops duplicates, so a size of 4 means four different digits. For 23 none of
        // them may be 2, and for 100 none may be 1.
        std::set<std::string> distractors;
        for (const RiverStone* stone : nodes<RiverStone>()) {
            if (stone->right) {
                EXPECT_EQ(stone->label->text(), number);
            } else {
                distractors.insert(stone->label->text());
                EXPECT_EQ(stone->label->text().size(), 1U);
                EXPECT_NE(stone->label->text(), number.substr(0, 1));
            }
        }
        EXPECT_EQ(distractors.size(), 4U) << "they never repeat";
        tap(stoneOf(0, true));
        EXPECT_EQ(timesPlayed(number + ".ogg"), 1);
    }
}

TEST_F(RiverCrossing, AWrongStoneSinksTheCharacterAndItComesBackWhereItStood) {
    openRiver("Banana");
    const Vec2 start = characterPlace();
    RiverStone& wrong = stoneOf(0, false);
    // The second round taps the same stone again, which shows that a fall leaves both the stone
    // and the character usable. In each round the character is hidden at 1.05 s, input is still
    // off at 2.95 s and on again at 3.15 s.
    for (int tries = 1; tries <= 2; ++tries) {
        tap(wrong);
        EXPECT_FALSE(input::enabled());
        wait(1.05);
        EXPECT_EQ(errors(), tries);
        EXPECT_FALSE(character().visible());
        wait(1.9);
        EXPECT_FALSE(input::enabled()) << "the return takes two seconds";
        wait(0.2);
        EXPECT_TRUE(input::enabled());
        EXPECT_EQ(characterPlace(), start);
        EXPECT_EQ(screen<River_Jump_View>().currentRow(), 0);
    }
}

TEST_F(RiverCrossing, OnlyTheLineToCrossTakesATap) {
    openRiver("Banana");
    tap(stoneOf(1, true));
    tap(stoneOf(2, true));
    EXPECT_EQ(timesPlayed("Tap Button.ogg"), 0);
    tap(stoneOf(0, true));
    wait(1.1);
    EXPECT_EQ(screen<River_Jump_View>().currentRow(), 1);
    EXPECT_EQ(characterPlace(), stoneOf(0, true).position() - (Vec2{0, 15}));
    // The line just crossed is closed too: the tap sound stays at the single one from the jump.
    tap(stoneOf(0, false));
    EXPECT_EQ(timesPlayed("Tap Button.ogg"), 1);
}

TEST_F(RiverCrossing, AfterTheThirdLineTheCharacterLeapsToTheBankAndTheStarsFollow) {
    openRiver("Banana");
    for (int row = 0; row < River_Jump_View::rows; ++row) {
        tap(stoneOf(row, true));
        // A leap must be over before the next line takes a tap.
        wait(1.1);
    }
    wait(1.5);
    EXPECT_EQ(characterPlace(), (Vec2{320, 2}));
    EXPECT_TRUE(waitUntil([&] { return stars() == 5; }, 3));
}

TEST_F(RiverCrossing, ACrossingThatCouldNotBeFinishedIsNotAvailable) {
    Value entry = sampleEntry("RiverJump.plist", "Banana");
    const Value wrong = entry["StonLine1"]["Image2"];
    // All three stones of the second line become copies of one wrong stone, so nothing there could
    // be stepped on to go further.
    entry.set("StonLine2", Dictionary{{"Image1", wrong}, {"Image2", wrong}, {"Image3", wrong}});
    writeData("RiverJump.plist", Dictionary{{"Banana", entry}});
    EXPECT_TRUE(isUnavailable(riverOf("Banana")));
    EXPECT_THROW(River_Jump_View::createScene(3, "A", false), WorksheetUnavailable);
}

}  // namespace
}  // namespace zuvo
