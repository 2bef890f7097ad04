/*
 * Brings the shared state up at launch and puts it away at the end. The constructor installs the
 * navigator and resets the state, and launch then fills the character cache, applies the one-time
 * resets and shows the first screen.
 */
#include "app/app_launcher.h"

#include <fmt/core.h>

#include "app/loading_screen.h"
#include "app/shared_state/characters.h"
#include "app/shared_state/preference_keys.h"
#include "app/shared_state/progress_file.h"
#include "app/shared_state/shared_state.h"
#include "app/shared_state/version.h"
#include "engine/audio/audio.h"
#include "engine/scene/director.h"

namespace zuvo {
namespace {

// The marker is saved together with the resets, so that a crash cannot leave one without the other.
void resetOnce(std::string_view marker) {
    if (preferences::getBool(marker)) return;
    preferences::setBool(marker, true);
    preferences::setText(pref::Selected_Character, "");
    preferences::setBool(pref::SoundStatus, true);
    preferences::setText(pref::classname_data, "");
    preferences::setText(pref::mydata, "");
}

}  // namespace

App_Launcher::App_Launcher(Navigator& navigator) {
    navigation::use(navigator);
    resetSharedState();
}

App_Launcher::~App_Launcher() {
    ProgressFile::saveKeptPlays();
    characterSkeletons.clear();
}

void App_Launcher::launch() {
    fillCharacterCache();
    // The version is part of the marker, so each new version resets once: 1.5 gives
    // "version1.500000". On a first launch both calls run, and the second just writes the same
    // values again.
    resetOnce(fmt::format("version{:f}", recordInstalledVersion()));
    resetOnce(pref::FirstTimeLaunch);
    // One save covers both markers and their resets.
    preferences::save();
    director::replaceScene(Loading_Screen::createScene());
}

void App_Launcher::enterBackground() {
    director::setPaused(true);
    audio::pauseMusic();
}

void App_Launcher::enterForeground() {
    director::setPaused(false);
    audio::resumeMusic();
}

}  // namespace zuvo
