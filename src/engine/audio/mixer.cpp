#include "engine/audio/mixer.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace zuvo::audio {
namespace {

constexpr int sampleRate = 44'100;
constexpr int stereo = 2;
constexpr int bufferFrames = 1024;
constexpr int allChannels = -1;
constexpr int withoutEnd = -1;

constexpr std::size_t cacheBytes = 1 << 20;   // some 6 seconds of sound
constexpr double longestEffectSeconds = 300;  // an effect is decoded whole

// Without a sound card, ALSA writes a line of its own to standard error for each device that SDL tries; the
// one line that says there is no sound device is enough. SDL loads the library when it opens the sound, and
// finds it as this leaves it, loaded and quiet.
void ignoreAlsaLine(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                    const char* /*format*/, ...) {}

void quietAlsa() {
    void* library = dlopen("libasound.so.2", RTLD_LAZY);
    if (!library) return;
    using SetHandler = int (*)(decltype(&ignoreAlsaLine));
    if (auto* setHandler = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler")))
        setHandler(ignoreAlsaLine);
}

int level(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

Mixer::Mixer(Complain complain) : complain_(std::move(complain)) {
    quietAlsa();
    started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    ready_ = started_ && Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, stereo, bufferFrames) == 0;
    if (ready_) {
        Mix_AllocateChannels(static_cast<int>(channels_.size()));
    } else {
        complain_(log::Level::debug, fmt::format("There is no sound device: {}", SDL_GetError()));
    }
}

Mixer::~Mixer() {
    channels_ = {};
    cache_.clear();
    music_.reset();
    if (ready_) Mix_CloseAudio();
    Mix_Quit();
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_TLSCleanup();  // SDL frees its error text by itself only for threads that it has started
}

void Mixer::play(EffectId effect, const std::filesystem::path& file, bool loops) {
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (!Mix_Playing(static_cast<int>(i))) channels_[i] = {};
    }
    const Samples samples = cached(file);
    if (!samples) return;
    const int channel = Mix_PlayChannel(allChannels, samples.get(), loops ? withoutEnd : 0);
    if (channel >= 0) channels_.at(static_cast<std::size_t>(channel)) = {effect, samples};
}

void Mixer::stop(EffectId effect) {
    const auto channel = std::ranges::find(channels_, effect, &Channel::effect);
    if (channel != channels_.end()) Mix_HaltChannel(static_cast<int>(channel - channels_.begin()));
}

void Mixer::stopAllEffects() {
    Mix_HaltChannel(allChannels);
}

void Mixer::setEffectsVolume(float volume) {
    Mix_Volume(allChannels, level(volume));
}

void Mixer::playMusic(const std::filesystem::path& file) {
    music_ = openStream(file);
    if (music_ && Mix_PlayMusic(music_.get(), withoutEnd) != 0) refuse(file, "is damaged");
}

void Mixer::stopMusic() {
    music_.reset();
}

void Mixer::pauseMusic() {
    Mix_PauseMusic();
}

void Mixer::resumeMusic() {
    Mix_ResumeMusic();
}

void Mixer::setMusicVolume(float volume) {
    Mix_VolumeMusic(level(volume));
}

Mixer::Stream Mixer::openStream(const std::filesystem::path& file) {
    Stream stream{refused_.contains(file) ? nullptr : Mix_LoadMUS(file.c_str()), Mix_FreeMusic};
    if (stream && Mix_MusicDuration(stream.get()) <= 0) stream.reset();
    if (!stream) refuse(file, "is damaged");
    return stream;
}

Mixer::Samples Mixer::decode(const std::filesystem::path& file) {
    // A small file can hold hours, so its length is asked before any of it is decoded.
    const Stream stream = openStream(file);
    if (!stream) return {};
    if (Mix_MusicDuration(stream.get()) > longestEffectSeconds) {
        refuse(file, "is too long");
        return {};
    }
    Samples samples{Mix_LoadWAV(file.c_str()), Mix_FreeChunk};
    if (samples && samples->alen > 0) return samples;
    refuse(file, "is damaged");
    return {};
}

Mixer::Samples Mixer::cached(const std::filesystem::path& file) {
    if (const auto known = std::ranges::find(cache_, file, &Decoded::file); known != cache_.end()) {
        cache_.splice(cache_.begin(), cache_, known);
        return known->samples;
    }
    Samples samples = decode(file);
    if (samples) cache_.push_front({file, samples});
    trimCache();
    return samples;
}

void Mixer::trimCache() {
    std::size_t bytes = 0;
    cache_.remove_if([&](const Decoded& entry) { return (bytes += entry.samples->alen) > cacheBytes; });
}

void Mixer::refuse(const std::filesystem::path& file, std::string_view reason) {
    if (refused_.insert(file).second)
        complain_(log::Level::warning, fmt::format("The sound \"{}\" {}", file.filename().string(), reason));
}

}  // namespace zuvo::audio
