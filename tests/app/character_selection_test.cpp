/*
 * Opens the character selection and checks when a touch chooses a child, what the screen then
 * plays, and that the choice is kept in the preferences. Timing matters throughout: touches count
 * from about eight seconds on, and the scene gives way roughly 3.6 seconds after a choice.
 */
#include "app/navigation.h"
#include "app/shared_state/preference_keys.h"
#include "engine/skeleton/skeleton.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

class Characters : public AppTest {
protected:
    void openSelection() {
        navigation::toCharacterSelection();
        director::changeScene();
    }

    static std::string chosen() { return preferences::getText(pref::Selected_Character); }
};

TEST_F(Characters, OnlyATouchThatEndsOnOneAfterTheIntroChooses) {
    openSelection();
    wait(7.9);
    EXPECT_EQ(node("Boy.json").position(), Vec2(350, 178));
    EXPECT_EQ(shown("CharacterSelectionPanel.png").size(), 1);
    // At 7.9 seconds the intro still runs, so this tap is ignored.
    tap("Boy.json");
    wait(0.2);
    const Vec2 boy = node("Boy.json").frameBox().centre();
    drag(boy, {50, 50});
    EXPECT_EQ(chosen(), "");

    // Where the touch ends decides, so this chooses the girl, and the later tap on the boy cannot
    // change it.
    drag(boy, node("Girl.json").frameBox().centre());
    tap(boy);
    EXPECT_EQ(chosen(), "Girl");
}

TEST_F(Characters, TheChosenOneDancesInTheMiddleWhileTheOtherFliesAway) {
    for (const auto& [name, other] : {std::pair<std::string, std::string>{"Boy", "Girl"}, {"Girl", "Boy"}}) {
        openSelection();
        wait(8.1);
        tap(name + ".json");
        wait(1.1);
        const auto& dancer = dynamic_cast<Skeleton&>(node(name + ".json"));
        EXPECT_EQ(dancer.currentAnimation(), "Tap_9_Dance");
        EXPECT_EQ(dancer.position(), Vec2(519, 154));
        EXPECT_GT(dancer.scaleX(), 0);
        EXPECT_FALSE(node(other + ".json").frameBox().meets(frame::box));

        wait(2.4);
        EXPECT_EQ(scene(), "Character_Selection");
        wait(0.2);
        EXPECT_NE(scene(), "Character_Selection");
        EXPECT_THAT(files::missing(), testing::IsEmpty());
        // Reading the choice after a relaunch shows that it was saved.
        relaunch();
        EXPECT_EQ(chosen(), name);
    }
}

}  // namespace
}  // namespace zuvo
