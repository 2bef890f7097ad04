/*
 * Checks the pot's question screen by driving the running app with taps and waits on its clock,
 * then reading the frame and the game back. The fixture finds the worksheet and opens the pot in
 * two taps, the first on the pot and the second on its popup; options count once the board has
 * grown. One test rewrites the worksheet's data before opening it. The last suite needs no app and
 * calls the layout function directly.
 */
#include "activities/themed_pot_truck/Tijori_Question_Answer.h"
#include "engine/text/label.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

using Option = ThemedQuestionGame::Option;

class PotQuestion : public AppTest {
protected:
    const int counting = worksheetOf("Tijori_Question_Answer", "Count_36");

    const Tijori_Question_Answer& pot() { return screen<Tijori_Question_Answer>(); }

    // Looks the option up afresh on each call and gives the centre of its picture in the frame,
    // ready for a tap. With several wrong options the first one is taken; with none of the wanted
    // kind it throws, so that the test stops there.
    Vec2 option(bool right) {
        for (const Option& each : pot().game().options()) {
            if (each.right == right) return each.picture->frameBox().centre();
        }
        throw std::logic_error("no such option");
    }

    // The first wait lets the popup pot come up, the second lets the board finish growing: it is
    // still deaf 1.0 s after the second tap and hears at 1.6 s. Call it with the screen already
    // settled.
    void openThePot() {
        tap(pot().frame().pot());
        wait(1.1);
        tap(pot().frame().popupPot());
        wait(1.6);
    }
};

TEST_F(PotQuestion, WrongTapsCostStars) {
    EXPECT_EQ(play(counting, 3), 3);
}

TEST_F(PotQuestion, TheBoardTakesNoTapUntilItStandsWhole) {
    open(counting);
    wait(1);
    tap(pot().frame().pot());
    wait(1.1);
    tap(pot().frame().pot());  // a second tap on the pot is not an opening tap
    EXPECT_FALSE(pot().frame().capTapped());
    tap(pot().frame().popupPot());
    wait(1.0);  // the board still grows
    // Both kinds of answer are tried on the growing board, since a wrong one would show as an
    // error and a right one as an answered game.
    tap(option(false));
    tap(option(true));
    EXPECT_EQ(errors(), 0);
    EXPECT_FALSE(pot().game().answered());
    wait(0.6);
    tap(option(false));
    EXPECT_EQ(errors(), 1);
}

TEST_F(PotQuestion, TheRightAnswerFillsTheBarAndPoursTheChocolates) {
    open(counting);
    wait(1);
    openThePot();
    tap(option(true));
    wait(1.2);
    EXPECT_EQ(pot().frame().bar().percentage(), 100);
    // The two waits end 4.9 s after the answer, with no chocolate yet; 0.2 s more, at 5.1 s, and
    // all 400 are there.
    wait(3.7);
    EXPECT_EQ(pot().frame().chocolates(), 0);
    wait(0.2);
    EXPECT_EQ(pot().frame().chocolates(), 400);
    EXPECT_TRUE(waitUntil([&] { return stars() > 0; }, 3));
    EXPECT_EQ(stars(), 5);
}

// The right answer switches touches off until the board has gone, 4 s later; then the HUD's buttons hear
// until the star screen, 7 s after the answer.
TEST_F(PotQuestion, TouchesComeBackWhenTheBoardHasGone) {
    open(counting);
    wait(1);
    openThePot();
    tap(option(true));
    const Finale finale = waitForTheStars();
    EXPECT_NEAR(finale.touchesBack, 4, 0.02);
    EXPECT_NEAR(finale.starScreen, 7, 0.02);
}

// The list keeps a colour's green under "Blue" and its blue under "Green".
TEST_F(PotQuestion, TheCaptionTakesItsGreenFromBlue) {
    Value entry = sampleEntry("TijoryQueAns.plist", "Count_36");
    Value caption = entry["Question"];
    caption.set("Red", 10);
    caption.set("Green", 20);
    caption.set("Blue", 200);
    entry.set("Question", caption);
    // The data must be written before the worksheet opens, for the caption is built from it.
    writeData("TijoryQueAns.plist", Dictionary{{"Count_36", entry}});
    open(counting);
    wait(1);
    const Label* found = nullptr;
    for (const Label* label : nodes<Label>()) {
        if (label->name() == caption["Que"].asText()) found = label;
    }
    ASSERT_NE(found, nullptr);
    // Red 10, Green 20 and Blue 200 come out as (10, 200, 20), so green and blue change places
    // while red stays.
    EXPECT_EQ(found->colour(), (Colour{10, 200, 20}));
}

TEST(PotCounting, CountingKeysShowTheirPicturesSmallBesideTheCaption) {
    struct Case {
        std::string key;
        Vec2 position;
        Vec2 scale;
    };
    // The first three keys are moved and shrunk to 0.18, Count_36 sitting 50 lower than the other
    // two. The last two keep the position and scale they came with: "Count_36" inside a longer key
    // is not enough.
    for (const auto& [key, position, scale] : std::vector<Case>{{"Count_36", {320, 450}, {0.18f, 0.18f}},
                                                                {"Count_46", {320, 500}, {0.18f, 0.18f}},
                                                                {"Count_50", {320, 500}, {0.18f, 0.18f}},
                                                                {"Number_36", {100, 500}, {1, 1}},
                                                                {"My_Count_36", {100, 500}, {1, 1}}}) {
        ThemedQuestion question;
        question.pictures.push_back({"row.png", {1, 1}, {100, 500}});
        countingLayout(question, key);
        EXPECT_EQ(question.pictures[0].position, position) << key;
        EXPECT_EQ(question.pictures[0].scale, scale) << key;
    }
}

}  // namespace
}  // namespace zuvo
