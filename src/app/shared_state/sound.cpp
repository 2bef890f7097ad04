/*
 * Keeps the sound preference as the one source from which both volumes are worked out.
 */
#include "app/shared_state/sound.h"

#include "app/shared_state/preference_keys.h"
#include "engine/audio/audio.h"

namespace zuvo {

bool soundIsOn() {
    return preferences::getBool(pref::SoundStatus);
}

void switchSound(bool on) {
    preferences::setBool(pref::SoundStatus, on);
    preferences::save();
    // Must follow the store, since the volumes are read back from the preference.
    applySoundSetting();
}

void applySoundSetting() {
    audio::setMusicVolume(soundIsOn() ? 0.6f : 0);
    audio::setEffectsVolume(soundIsOn() ? 1 : 0);
}

void playTapSound() {
    audio::play("Tap Button.ogg");
}

}  // namespace zuvo
