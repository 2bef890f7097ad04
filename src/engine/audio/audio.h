// Music and sound effects. A missing file or sound device is silence.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zuvo::audio {

using EffectId = int;  // 0 is no effect

// An empty name plays nothing.
EffectId play(const std::string& file);

// Repeats until it is stopped or its owner is gone: `audio::loop("steps.ogg", lifetime())`.
EffectId loop(const std::string& file, std::weak_ptr<const void> owner);

void stop(EffectId effect);
void stopAllEffects();
void setEffectsVolume(float volume);
float effectsVolume();

void playMusic(const std::string& file);  // looping
void stopMusic();
void pauseMusic();
void resumeMusic();
void setMusicVolume(float volume);
float musicVolume();

// ---- For the window and the harness

enum class Output {
    device,
    record,  // nothing sounds; what would have is noted
};

void open(Output output);  // starts afresh
void close();
void update();  // once a frame: ends the loops whose owner is gone

std::vector<std::string> takePlayed();  // effects and music since the last call, when recording
std::vector<std::string> looping();     // the effects that loop now
bool musicPlaying();

}  // namespace zuvo::audio
