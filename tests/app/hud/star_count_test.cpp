/*
 * Checks the HUD over an activity that only counts its touches: the folding panel and its buttons,
 * the instruction text, the way a play is completed, and the sounds for right and wrong answers.
 * Where a screen is needed, a test calls `begin`, lets the clock run and reads positions, pixels,
 * the scene's name or the sounds played. Several tests look just before and just after a change is
 * due, so they fail if an animation's length shifts. Once a play has finished, the activity must
 * hear no touch, even if its own code tries to open the input again.
 */
#include "app/hud/activity_character.h"
#include "app/hud/activity_feedback.h"
#include "app/hud/hud_test.h"
#include "app/shared_state/sound.h"
#include "engine/render/draw_node.h"
#include "engine/render/snapshot.h"

namespace zuvo {

using Hud = HudTest;

TEST_F(Hud, ThePanelClosesByItselfAndItsHandleOpensItAgain) {
    begin();
    const Node& panel = node("Setting_Panal_panel.png");
    EXPECT_EQ(panel.position().y, 700);
    wait(2.5);
    EXPECT_EQ(panel.position().y, 820);

    tap("Setting_Down.png");
    tap("Setting_Up.png");  // a double tap is one
    // Opened by hand, the panel stays for about six seconds: it is still at 700 after 5.6 and back
    // at 820 by 6.2. The handle's taps must not reach the activity below.
    wait(5.6);
    EXPECT_EQ(panel.position().y, 700);
    wait(0.6);
    EXPECT_EQ(panel.position().y, 820);
    EXPECT_EQ(screen<BareActivity>().touches, 0);
}

TEST_F(Hud, AtTheBottomThePanelOpensUpwards) {
    begin().panelsAtBottom();
    wait(2.5);
    // Here the panel folds below the frame and opens by moving up, from -40 to 70, where at the
    // top it moves down from 820 to 700.
    EXPECT_EQ(node("Setting_Panal_panel.png").position().y, -40);
    tap("Setting_Down.png");
    wait(0.5);
    EXPECT_EQ(node("Setting_Panal_panel.png").position().y, 70);
}

// Folded, the panel stands beyond the frame's edge, and its idle bounce brings it 10 nearer: only its handle
// may show, at the top and at the bottom alike.
TEST_F(Hud, NothingOfAFoldedPanelShowsButItsHandle) {
    constexpr Colour sky{190, 225, 250};
    constexpr int edgeRows = 12;
    for (const bool atBottom : {false, true}) {
        StarCount& hud = begin();
        if (atBottom) hud.panelsAtBottom();
        // A plain colour under the HUD, which stands at z 1000. Any pixel in the edge rows that
        // differs from it must belong to the HUD.
        screen<BareActivity>().add<DrawNode>().fillRoundedRect({{0, 0}, {1024, 768}}, 0, sky);
        wait(2.5);
        const Rect handle = node("Setting_Down.png").frameBox();
        for (int step = 0; step < 4;
             ++step) {  // through the first bounce, whose dips come at 2.75 and 3.25 s
            wait(0.25);
            const Image image = snapshot();
            // Image rows count from the top, so the bottom strip starts twelve rows before the
            // image's height.
            const int firstRow = atBottom ? image.height - edgeRows : 0;
            int strayPixels = 0;
            for (int y = firstRow; y < firstRow + edgeRows; ++y) {
                for (int x = 200; x < 824; ++x) {
                    // One pixel more on both sides allows for the handle's blended edges.
                    const bool byTheHandle = x >= handle.left() - 1 && x <= handle.right() + 1;
                    if (!byTheHandle && image.at(x, y) != sky) ++strayPixels;
                }
            }
            EXPECT_EQ(strayPixels, 0)
                << (atBottom ? "at the bottom, " : "at the top, ") << 2.5 + 0.25 * (step + 1);
        }
    }
}

TEST_F(Hud, ThePanelsButtonsLeadWhereTheySay) {
    for (const auto& [button, destination] : {std::pair{"Setting_Panal_Home.png", "TopicLoadingScreen"},
                                              {"Setting_Panal_Levels.png", "TopicLoadingScreen"},
                                              {"Setting_Panal_Replay.png", "ReplaceLevelScreen"}}) {
        begin();
        tap(button);
        wait(0.2);
        EXPECT_EQ(scene(), destination) << button;
        EXPECT_EQ(timesPlayed("Tap Button.ogg"), 1) << button;
    }
}

TEST_F(Hud, TheSoundButtonSilencesTheAppBeyondTheNextLaunch) {
    begin();
    tap("Setting_Panal_Speaker_ON.png");
    // Volumes are not negative, so a sum of 0 means that both are.
    EXPECT_EQ(audio::musicVolume() + audio::effectsVolume(), 0);

    relaunch();
    begin();
    EXPECT_FALSE(soundIsOn());
    // After the relaunch the button comes up with its OFF picture, and a tap on it brings both
    // volumes back.
    tap("Setting_Panal_Speaker_OFF.png");
    EXPECT_FLOAT_EQ(audio::musicVolume(), 0.6);
    EXPECT_EQ(audio::effectsVolume(), 1);
}

TEST_F(Hud, TheInstructionShowsForAWhileAndAgainOnHint) {
    // The braces and %s must appear as written, so the text may not pass through a formatter.
    // Pos_Y is read although it is text. The key BLUE fills the green channel and GREEN the blue
    // one, and 258 wraps to 258 - 256 = 2, which gives the tint 1, 2, 3.
    const Dictionary entry{
        {"Text", "Tap {} %s"}, {"Font_size", 30}, {"Pos_X", 300},        {"Pos_Y", "200.5"}, {"RED", 1},
        {"BLUE", 258},         {"GREEN", 3},      {"Visible_delay", 1.0}};
    writeData("instructions.plist", Dictionary{{"BLANK", Dictionary{{"Instruction_1", entry}}}});
    begin();
    wait(2.05);
    const Node& label = node("Tap {} %s");
    EXPECT_EQ(label.position(), Vec2(300, 200.5));
    EXPECT_EQ(label.tint(), Colour(1, 2, 3));
    EXPECT_EQ(label.opacity(), 255);
    wait(3.5);
    EXPECT_EQ(label.opacity(), 0);

    // The panel has folded by now, so it must be opened before the hint button can be tapped.
    tap("Setting_Down.png");
    wait(0.6);
    tap("Setting_Panal_Hint.png");
    wait(2);
    EXPECT_TRUE(label.shown() && label.opacity() == 255);
    wait(4);
    EXPECT_EQ(label.opacity(), 0);
}

// Over a pale sky: what lies just above the top of the letters, where their shadow never falls.
TEST_F(Hud, ALightInstructionHasADarkEdgeAndADarkOneNone) {
    constexpr Colour sky{190, 225, 250};
    for (const auto& [colour, edged] :
         {std::pair{Colour(255, 255, 255), true}, {Colour(40, 30, 60), false}}) {
        // BLUE and GREEN are given crosswise, as the HUD reads them, so that the label gets
        // exactly `colour`.
        const Dictionary entry{{"Text", "HHH"},        {"Font_size", 60},   {"Pos_X", 512},
                               {"Pos_Y", 384},         {"RED", colour.red}, {"BLUE", colour.green},
                               {"GREEN", colour.blue}, {"Visible_delay", 0}};
        writeData("instructions.plist", Dictionary{{"BLANK", Dictionary{{"Instruction_1", entry}}}});
        begin();
        screen<BareActivity>().add<DrawNode>().fillRoundedRect({{0, 0}, {1024, 768}}, 0, sky);
        wait(1.5);

        const Image image = snapshot();
        // Adds up the differences of the three channels. White differs from this sky by 65 + 30 +
        // 5 = 100, so a limit of 24 forgives some blending and still tells them apart.
        const auto near = [](Colour a, Colour b) {
            return std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue) < 24;
        };
        const Rect box = node("HHH").box();
        // Boxes are measured upwards from the frame's bottom and image rows downwards from the
        // top, so a height must be taken from the image's height to give a row.
        const int bottom = image.height - static_cast<int>(box.bottom());
        int top = bottom;
        int column = 0;
        // Finds the topmost pixel in the text's colour. The `break` ends the row, and `top` no
        // longer being `bottom` ends the search; if they stay equal, no letter was found.
        for (int y = image.height - static_cast<int>(box.top()); y < bottom && top == bottom; ++y) {
            for (int x = static_cast<int>(box.left()); x < static_cast<int>(box.right()); ++x) {
                if (!near(image.at(x, y), colour)) continue;
                top = y;
                column = x;
                break;
            }
        }
        ASSERT_LT(top, bottom) << "no letters";
        // Two rows up skips the blended row at the letter's rim. Above white text this pixel must
        // be dark, with red below 100; above dark text it must not be.
        const Colour above = image.at(column, top - 2);
        EXPECT_EQ(!near(above, sky) && above.red < 100, edged) << int(colour.red);
    }
}

TEST_F(Hud, AnIncompleteInstructionIsLeftOut) {
    const Dictionary entry{{"Text", "Tap"}};
    // With Text alone the entry lacks its place, size and colour. The label stays empty, and the
    // complaint names the entry so that the data can be corrected.
    writeData("instructions.plist", Dictionary{{"BLANK", Dictionary{{"Instruction_1", entry}}}});
    const StarCount& hud = begin();
    wait(3);
    EXPECT_EQ(hud.instructionLabel.text(), "");
    EXPECT_THAT(complaints, testing::Contains(testing::HasSubstr("Instruction_1")));
}

TEST_F(Hud, CompletionHappensOnceAndTheActivityHearsNoMoreTouches) {
    StarCount& hud = begin();
    hud.completeNow();
    hud.allInput(true);  // as a timer of the activity's would
    tap(frame::centre);
    wait(5);
    // The star screen is already up, so this second call must not record another play.
    hud.completeNow();
    for (const Vec2 point : {Vec2{20, 20}, {1000, 740}, {330, 300}}) tap(point);
    wait(10);

    EXPECT_EQ(screen<BareActivity>().touches, 0);
    EXPECT_EQ(record()->timesPlayed, 1);
    EXPECT_TRUE(input::enabled());
}

// A finish with no wait completes in that frame: the star screen's sequence has
// begun before the frame ends, and the star screen shows two seconds later to the frame.
TEST_F(Hud, AFinishWithNoWaitCompletesInTheSameFrame) {
    StarCount& hud = begin();
    wait(1);
    const Seconds finished = now();
    hud.finish(0);
    EXPECT_FALSE(input::enabled());
    EXPECT_TRUE(hud.finished());
    ASSERT_TRUE(waitUntil([&] { return stars() > 0; }, 5));
    // A tolerance of one millisecond leaves no room for a completion that begins in a later frame.
    EXPECT_NEAR(now() - finished, 2.0, 0.001);
}

// After `finish` the activity hears nothing; the gate may open again for the HUD's buttons until the star
// screen's sequence begins, and not after.
TEST_F(Hud, TheGateOpensThroughAFinaleForTheHudAloneAndNotAfterTheCompletion) {
    StarCount& hud = begin();
    wait(1);
    hud.allInput(false);
    hud.finish(3);
    // From `finish` on, `allInput` can no longer open the gate. Only `allInputThroughFinale` does,
    // and even then the tap stays away from the activity.
    hud.allInput(true);
    EXPECT_FALSE(input::enabled());
    hud.allInputThroughFinale();
    EXPECT_TRUE(input::enabled());
    tap(frame::centre);
    EXPECT_EQ(screen<BareActivity>().touches, 0);
    // The finale was given three seconds. By 3.1 the completion has closed the gate, and the call
    // that opened it before has no effect.
    wait(3.1);
    EXPECT_FALSE(input::enabled());
    hud.allInputThroughFinale();
    EXPECT_FALSE(input::enabled());
}

TEST_F(Hud, DoneEndsFreePlayWithFiveStarsShownAndNoneRecorded) {
    begin();
    finish();
    StarCount& hud = begin().freePlay();
    // Nine errors would cost stars in an ordinary play; free play shows five all the same.
    hud.copyErrors(9);
    tap("Setting_Panal_Done.png");
    wait(4.1);
    EXPECT_EQ(stars(), 0);
    wait(0.2);
    EXPECT_EQ(stars(), 5);
    wait(2);
    // The ordinary play before this one earned five stars, yet the total is 0: a free play stores
    // 0 instead of adding to it. Plays and seconds do add up, here 2 + 4 seconds.
    EXPECT_EQ(record(), (ProgressRecord{.timesPlayed = 2, .starsEarned = 0, .secondsPlayed = 6}));
    // Free play belongs to one start only; the next `begin` is ordinary again.
    EXPECT_FALSE(begin().worksheet().freePlay);
}

TEST_F(Hud, BothChildrenKnowEveryGesture) {
    for (const char* child : {"Boy", "Girl"}) {
        StarCount& hud = begin();
        auto& character = hud.add<ActivityCharacter>(
            loadSkeleton(child + std::string(".json"), child + std::string(".atlas")), IdleGestures::all);
        character.idleEvery(1);
        // Thirty rounds of 13 seconds, with an idle gesture due each second, give the gestures
        // many turns. A file that one of them lacks would be listed in `files::missing`.
        for (int round = 0; round < 30; ++round) {
            round % 2 ? character.happyGesture() : character.sadGesture();
            hud.clapAfter(0), hud.sadAfter(1), hud.shakeHeadAfter(2);
            wait(13);
        }
        finish();
        EXPECT_THAT(files::missing(), testing::IsEmpty());
    }
}

TEST_F(Hud, OnlyTheCountingWrongSoundsCountAndSomeAreHeardOnlyNowAndThen) {
    struct Case {
        WrongSound variant;
        // Zero also picks the way the answers are given: through `regret`, which sounds without
        // counting, instead of `wrongAnswer`.
        int errors;
        // The share of answers that are heard at all.
        double heard;
        // How many different sounds turn up.
        std::size_t voices;
    };
    using enum WrongSound;
    constexpr int answers = 1200;
    for (const Case& expected : {Case{any, 0, 1, 3},
                                 {aloneOfFour, 0, 1, 4},
                                 {everyOther, 0, 0.5, 3},
                                 {any, answers, 1, 3},
                                 {oneInFour, answers, 0.25, 3},
                                 {oneInSix, answers, 1.0 / 6, 3}}) {
        StarCount& hud = begin();
        // Throws away what was heard so far, so that only the answers below are counted.
        takeSounds();
        for (int answer = 0; answer < answers; ++answer) {
            expected.errors ? hud.wrongAnswer(expected.variant) : regret(expected.variant);
        }
        const auto sounds = takeSounds();
        EXPECT_EQ(hud.errors(), expected.errors);
        // For `oneInSix`, 1200 answers should give about 200 sounds, and 0.04 allows 48 more or
        // fewer.
        EXPECT_NEAR(static_cast<double>(sounds.size()) / answers, expected.heard, 0.04);
        EXPECT_EQ(std::set(sounds.begin(), sounds.end()).size(), expected.voices);
    }
}

TEST_F(Hud, EachPraiseHasItsOwnVoicesAndOnlyOneGoesWithoutWellDone) {
    using enum Praise;
    constexpr int answers = 1400;
    // Without Well_Done.ogg there are six voices, but not in equal parts: perfect.ogg takes over
    // the missing share and is heard about 400 times in 1400 instead of 200.
    for (const auto& [variant, voices, perfectShare] :
         {std::tuple{any, 7U, 1.0 / 7}, {firstThree, 3U, 1.0 / 3}, {withoutWellDone, 6U, 2.0 / 7}}) {
        for (int answer = 0; answer < answers; ++answer) praise(variant);
        const auto sounds = takeSounds();
        const std::set heard(sounds.begin(), sounds.end());
        EXPECT_EQ(heard.size(), voices);
        EXPECT_EQ(heard.contains("Well_Done.ogg"), variant != withoutWellDone);
        EXPECT_NEAR(static_cast<double>(std::ranges::count(sounds, "perfect.ogg")) / answers, perfectShare,
                    0.04);
    }
}

}  // namespace zuvo
