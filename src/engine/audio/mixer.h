// The sound device, with the effects that it has decoded. Its calls may take long, so `Speaker` makes them.
// Without a device it stays silent.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <set>

#include "engine/audio/audio.h"
#include "engine/base/log.h"

namespace zuvo::audio {

class Mixer {
public:
    using Complain = std::function<void(log::Level level, std::string line)>;

    explicit Mixer(Complain complain);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    bool ready() const { return ready_; }  // the calls below need that

    void play(EffectId effect, const std::filesystem::path& file, bool loops);
    void stop(EffectId effect);
    void stopAllEffects();
    void setEffectsVolume(float volume);

    void playMusic(const std::filesystem::path& file);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    void setMusicVolume(float volume);

private:
    using Samples = std::shared_ptr<Mix_Chunk>;
    using Stream = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

    struct Decoded {
        std::filesystem::path file;
        Samples samples;
    };

    struct Channel {
        EffectId effect = 0;
        Samples samples;  // so that leaving the cache does not cut a sound short
    };

    Stream openStream(const std::filesystem::path& file);
    Samples decode(const std::filesystem::path& file);
    Samples cached(const std::filesystem::path& file);
    void trimCache();
    void refuse(const std::filesystem::path& file, std::string_view reason);

    Complain complain_;
    bool started_ = false;
    bool ready_ = false;
    std::list<Decoded> cache_;  // the last played first
    std::set<std::filesystem::path> refused_;
    std::array<Channel, 32> channels_;
    Stream music_{nullptr, Mix_FreeMusic};
};

}  // namespace zuvo::audio
