/*
 * Tests two dressing games, one in which each button cycles the variants of one garment and one in
 * which each button puts on a whole costume. Both are judged by which slots of the outfit are
 * worn, and by the button's picture and the tap sound. Touches count only after the buttons have
 * arrived, so the tests wait after opening.
 */
#include "activities/creative/dress_up.h"
#include "activities/creative/community_helper_dress_up.h"
#include "engine/input/input.h"
#include "support/app_test.h"

#include <algorithm>

namespace zuvo {
namespace {

class SeasonDressUp : public AppTest {
protected:
    SeasonDressUp() {
        open(worksheetOf("DressUp", "Winter"));
        wait(2.3);
    }
    // Hides the template of the same name in AppTest, so the call has to name the base class.
    DressUp& screen() { return AppTest::screen<DressUp>(); }
    bool wears(const std::string& slot) { return screen().outfit().worn(slot); }
    // Joins the numbers of all worn jumpers as digits: none gives 0, the third alone gives 3, and
    // the second and fifth together give 25. Comparing with one number therefore also proves that
    // no other jumper is worn.
    int jumperShown() {
        int shown = 0;
        for (int number = 1; number <= 5; ++number) {
            if (wears(OutfitSlots::variant("Dress/Winter/Dress/%d/C", number))) shown = shown * 10 + number;
        }
        return shown;
    }
};

TEST_F(SeasonDressUp, EachButtonCyclesItsOwnFiveVariantsAndPutsTheEverydayClothesAway) {
    EXPECT_TRUE(wears("Dress/01/T_shirt"));
    // The sixth tap goes from the last variant back to the first.
    for (int variant : {1, 2, 3, 4, 5, 1}) {
        tap(screen().button(1));
        EXPECT_EQ(jumperShown(), variant);
    }
    EXPECT_FALSE(wears("Dress/01/T_shirt"));
    // A jumper replaces only the shirt; the everyday trousers stay until the button for trousers
    // is used.
    EXPECT_TRUE(wears("Pant/Pant"));
    tap(screen().button(2));
    EXPECT_TRUE(wears("Dress/Winter/Pant/1"));
    EXPECT_FALSE(wears("Pant/Pant"));
    EXPECT_EQ(jumperShown(), 1);
    EXPECT_TRUE(wears("Shose/Shose_L/Shose_L_1"));  // a scarf or a cap puts nothing away
    tap(screen().button(3));
    tap(screen().button(5));
    EXPECT_TRUE(wears("Shose/Shose_L/Shose_L_1"));
}

TEST_F(SeasonDressUp, AFingerThatSlidesOffAButtonLeavesItAsItWas) {
    Sprite& button = screen().button(1);
    const Node& icon = *button.children().front();
    const Vec2 iconAt = icon.position();
    // Done three times, so that an icon shifted on each press and not put back would drift
    // visibly.
    for (int time = 0; time < 3; ++time) drag(button.frameBox().centre(), {600, 600}, 50);
    EXPECT_EQ(button.name(), "Level_Btn.png");
    EXPECT_EQ(icon.position(), iconAt);
    EXPECT_EQ(jumperShown(), 0);
    EXPECT_EQ(timesPlayed("Tap Button.ogg"), 0);
}

TEST_F(SeasonDressUp, TouchesWaitForTheButtonsToArrive) {
    open(worksheetOf("DressUp", "Summer"));
    wait(2.0);
    // A fixed point where the button will be, so the same touch is tried before and after its
    // arrival: nothing at 2.0 seconds, the first variant at 2.25.
    tap({945, 560});
    EXPECT_FALSE(wears("Dress/Sumer/T_Shirt/1"));
    wait(0.25);
    tap({945, 560});
    EXPECT_TRUE(wears("Dress/Sumer/T_Shirt/1"));
}

class HelperDressUp : public AppTest {
protected:
    HelperDressUp() { open(885); }  // the only one
    Community_Helper_DressUp& screen() { return AppTest::screen<Community_Helper_DressUp>(); }
    bool wearsAll(int helper) {
        return std::ranges::all_of(screen().costume(helper),
                                   [&](const auto& slot) { return screen().outfit().worn(slot); });
    }
    // Not simply the opposite of wearsAll(): it also finds a single piece left over from a costume
    // that should be gone.
    bool wearsAny(int helper) {
        return std::ranges::any_of(screen().costume(helper),
                                   [&](const auto& slot) { return screen().outfit().worn(slot); });
    }
};

TEST_F(HelperDressUp, ATouchPutsOnOneWholeCostumeAndTheButtonRestsAMoment) {
    wait(2);
    input::fingerDown(screen().button(4).frameBox().centre());
    // One frame with the finger still down is enough, so the costume goes on at the touch and not
    // at the lift.
    wait(frame::interval);
    EXPECT_TRUE(wearsAll(4));
    EXPECT_FALSE(screen().outfit().worn("Dress/01/T_shirt"));
    input::fingerUp(screen().button(4).frameBox().centre());

    tap(screen().button(0));
    EXPECT_TRUE(wearsAll(0));
    EXPECT_FALSE(wearsAny(4));
    tap(screen().button(0));  // too soon after the last
    // One sound for button 4 and one for the first tap on button 0; the tap that came too soon is
    // silent.
    EXPECT_EQ(timesPlayed("Tap Button.ogg"), 2);
    wait(0.35);
    EXPECT_EQ(screen().button(0).name(), "Level_Btn.png");
    tap(screen().button(1));
    EXPECT_TRUE(wearsAll(1));
    EXPECT_EQ(timesPlayed("Tap Button.ogg"), 3);
}

}  // namespace
}  // namespace zuvo
