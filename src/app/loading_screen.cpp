/*
 * Sets up the state of a session and, after one second, picks the first screen. The constructor
 * and replaceToMainScreen work together through the stored class name: emptying it sends the child
 * to the login.
 */
#include "app/loading_screen.h"

#include "app/navigation.h"
#include "app/shared_state/preference_keys.h"
#include "app/shared_state/shared_state.h"
#include "app/shared_state/sound.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"

namespace zuvo {

ScenePtr Loading_Screen::createScene() {
    return makeScene<Loading_Screen>();
}

Loading_Screen::Loading_Screen() {
    log::debug("Welcome to Pelvoni Zuvo");
    isRevision = false;
    playSecondsLeft = preferences::getInt(pref::RemainTimeLimit);
    // No seconds left means signing in again, and saving makes that hold after a restart too.
    if (playSecondsLeft == 0) {
        preferences::setText(pref::classname_data, "");  // signing in again refills the budget
        preferences::save();
    }
    after(1.0, &Loading_Screen::replaceToMainScreen);
}

void Loading_Screen::replaceToMainScreen() {
    applySoundSetting();
    audio::playMusic("mainbg.ogg");

    const std::string className = preferences::getText(pref::classname_data);
    log::debug("class name ::: {}", className);
    // The order matters: a child without a class name goes to the login even if a character is
    // already chosen.
    if (className.empty()) return navigation::toLogin();
    if (preferences::getText(pref::Selected_Character).empty()) return navigation::toCharacterSelection();
    navigation::toSubjectMap();
}

}  // namespace zuvo
