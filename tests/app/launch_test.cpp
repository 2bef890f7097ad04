/*
 * Checks which screen a start of the app leads to, by what the last run left stored: the login at
 * first, once the time is used up, or after a new version; otherwise the character choice or, with
 * a character chosen, the levels.
 */
#include "engine/audio/audio.h"
#include "support/school_test.h"

namespace zuvo {
namespace {

class Launch : public SchoolTest {
protected:
    std::string firstScreenOfNextLaunch() {
        preferences::save();
        relaunch();
        // The loading screen gives way between 0.9 and 1.1 seconds after the start, so this ends
        // just past the change.
        wait(1.1);
        return scene();
    }
};

TEST_F(Launch, TheFirstOneOpensTheLoginAfterASecondWithMusic) {
    wait(0.9);
    EXPECT_EQ(scene(), "Loading_Screen");
    wait(0.2);
    EXPECT_EQ(scene(), "Login_Page");
    EXPECT_EQ(timesPlayed("mainbg.ogg"), 1);
    EXPECT_FLOAT_EQ(audio::musicVolume(), 0.6);
}

TEST_F(Launch, ResumesWhereTheChildLeftOff) {
    logIn();
    EXPECT_EQ(firstScreenOfNextLaunch(), "Character_Selection");

    preferences::setText(pref::Selected_Character, "Girl");
    preferences::setBool(pref::SoundStatus, false);
    setTimeLeft(42);
    EXPECT_EQ(firstScreenOfNextLaunch(), "MainLevelScreen");
    EXPECT_EQ(playSecondsLeft, 42);
    EXPECT_EQ(audio::musicVolume(), 0);

    setTimeLeft(0);
    EXPECT_EQ(firstScreenOfNextLaunch(), "Login_Page");
    EXPECT_EQ(shown(pupil.user).size(), 1) << "the name is filled in";
}

TEST_F(Launch, ANewVersionSignsOutOnceAndKeepsTheUserAndTheTime) {
    signIn();
    preferences::setBool(pref::SoundStatus, false);
    settings.version = "77.25.3";
    EXPECT_EQ(firstScreenOfNextLaunch(), "Login_Page");
    // The key is the number that 77.25.3 begins with, 77.25, written with six decimals.
    EXPECT_TRUE(preferences::getBool("version77.250000"));
    // Switched off above, the sound is on again: this sign-out resets it.
    EXPECT_TRUE(preferences::getBool(pref::SoundStatus));
    EXPECT_EQ(preferences::getText(pref::Selected_Character), "");
    EXPECT_EQ(preferences::getText(pref::mydata), "");
    EXPECT_EQ(preferences::getText(pref::UserId), pupil.userId);
    EXPECT_EQ(playSecondsLeft, 3600);

    logIn();
    EXPECT_EQ(firstScreenOfNextLaunch(), "Character_Selection");
}

}  // namespace
}  // namespace zuvo
