/*
 * Keeps one `State` and turns calls into orders that a `Speaker` carries out on a thread of its
 * own. Volumes, the music's state and the list of loops change at once, so questions about them
 * are answered without waiting for the mixer. With no speaker, orders are dropped and requested
 * names are noted instead. The state has no lock, so calls must come from one thread.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <utility>

#include "engine/audio/mixer.h"
#include "engine/audio/speaker.h"
#include "engine/storage/files.h"

namespace zuvo::audio {
namespace {

struct LoopingEffect {
    EffectId id;
    std::string file;
    std::weak_ptr<const void> owner;
};

enum class Music { stopped, playing, paused };

struct State {
    std::unique_ptr<Speaker> speaker;  // none while recording
    std::vector<std::string> played;
    std::vector<LoopingEffect> loops;
    EffectId lastEffect = 0;
    Music music = Music::stopped;
    float effectsVolume = 1;
    float musicVolume = 1;
};

State state;

// The arguments are captured by value, because the order runs later on the speaker's thread, when
// the caller's variables are gone.
template <class Operation, class... Args>
void order(Operation operation, Args... args) {
    if (state.speaker) state.speaker->order([=](Mixer& mixer) { (mixer.*operation)(args...); });
}

// The record holds a missing file too: it tells what a screen asked for.
std::optional<std::filesystem::path> request(const std::string& file) {
    if (file.empty()) return {};
    if (!state.speaker) state.played.push_back(file);
    return files::require(file);
}

EffectId start(const std::string& file, bool loops) {
    if (file.empty()) return 0;
    // The number is used up before the file is looked for, so a missing file still yields an id
    // that `stop` accepts.
    const EffectId effect = ++state.lastEffect;
    if (const auto path = request(file)) order(&Mixer::play, effect, *path, loops);
    return effect;
}

}  // namespace

EffectId play(const std::string& file) {
    return start(file, false);
}

EffectId loop(const std::string& file, std::weak_ptr<const void> owner) {
    const EffectId effect = start(file, true);
    // A loop is listed even if its file is missing. An owner that is already empty counts as
    // expired, so the next `update` ends the loop.
    if (effect) state.loops.push_back({effect, file, std::move(owner)});
    return effect;
}

void stop(EffectId effect) {
    if (!effect) return;
    std::erase_if(state.loops, [effect](const LoopingEffect& loop) { return loop.id == effect; });
    order(&Mixer::stop, effect);
}

void stopAllEffects() {
    state.loops.clear();
    order(&Mixer::stopAllEffects);
}

void setEffectsVolume(float volume) {
    state.effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    order(&Mixer::setEffectsVolume, state.effectsVolume);
}

float effectsVolume() {
    return state.effectsVolume;
}

void playMusic(const std::string& file) {
    // Stopping first means that an empty name leaves the music stopped. With any other name it
    // counts as playing, found or not.
    stopMusic();
    if (!file.empty()) state.music = Music::playing;
    if (const auto path = request(file)) order(&Mixer::playMusic, *path);
}

void stopMusic() {
    state.music = Music::stopped;
    order(&Mixer::stopMusic);
}

void pauseMusic() {
    // Stopped music cannot become paused, so a later `resumeMusic` does not revive it.
    if (state.music != Music::playing) return;
    state.music = Music::paused;
    order(&Mixer::pauseMusic);
}

void resumeMusic() {
    if (state.music != Music::paused) return;
    state.music = Music::playing;
    order(&Mixer::resumeMusic);
}

void setMusicVolume(float volume) {
    state.musicVolume = std::clamp(volume, 0.0f, 1.0f);
    order(&Mixer::setMusicVolume, state.musicVolume);
}

float musicVolume() {
    return state.musicVolume;
}

void open(Output output) {
    close();
    if (output == Output::device) state.speaker = std::make_unique<Speaker>();
}

void close() {
    // Replacing the state destroys the speaker, which waits for its thread. Volumes return to 1
    // and ids start again at 1, so ids from before must not be kept.
    state = {};
}

void update() {
    const auto orphaned = [](const LoopingEffect& loop) { return loop.owner.expired(); };
    for (const LoopingEffect& loop : state.loops) {
        if (orphaned(loop)) order(&Mixer::stop, loop.id);
    }
    std::erase_if(state.loops, orphaned);
    if (state.speaker) state.speaker->logComplaints();
}

std::vector<std::string> takePlayed() {
    return std::exchange(state.played, {});
}

std::vector<std::string> looping() {
    std::vector<std::string> names;
    for (const LoopingEffect& loop : state.loops) names.push_back(loop.file);
    return names;
}

bool musicPlaying() {
    return state.music == Music::playing;
}

}  // namespace zuvo::audio
