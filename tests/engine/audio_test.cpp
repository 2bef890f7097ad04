/*
 * Checks sound in two ways: through the record of what was asked for, without a device, and
 * through the samples that SDL's disk driver writes to a file. A generated sound of constant level
 * makes the mix predictable, so volumes, loops and music can be read off as sums. The driver is
 * chosen by environment variable, which has to be set before the device is opened. Damaged files
 * and absent devices are judged by what gets logged.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include <bit>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace zuvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A WAV file of eight-bit samples, all the same.
std::string steadySound(std::uint32_t samples, std::uint32_t rate = 44'100) {
    // Four bytes, lowest first, as WAV wants its numbers. Two 16-bit fields are written as one
    // word, the first in the low half.
    const auto word = [](std::uint32_t value) {
        std::string bytes;
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
        return bytes;
    };
    // The size after RIFF leaves out the first eight bytes: 44 of header less 8 is 36. Eight-bit
    // samples are unsigned around 0x80, so 0xc0 is 64 of 128, half of full scale, or 0x4000 in
    // sixteen bits.
    return "RIFF" + word(36 + samples) + "WAVEfmt " + word(16) + word(0x1'0001) + word(rate) + word(rate) +
           word(0x8'0001) + "data" + word(samples) + std::string(samples, '\xc0');
}

class Sound : public EngineTest {
protected:
    Sound() { writeAsset("hum.wav", steadySound(2000)); }

    static void useDriver(const char* name) {
        setenv("SDL_AUDIODRIVER", name, 1);
        audio::open(audio::Output::device);
    }

    // The "disk" driver writes what would be heard to a file; `steadySound` comes out as 0x4000.
    void listen() {
        setenv("SDL_DISKAUDIOFILE", (writable.path() / "heard").c_str(), 1);
        useDriver("disk");
    }

    // Looks at the newest sample until it is within 0x100 of the level, for about five seconds at
    // least, because the device mixes on its own time.
    bool levelBecomes(int level) {
        for (int attempt = 0; attempt < 1000; ++attempt) {
            // Opened afresh each time, as the file keeps growing. While it is missing or shorter
            // than a sample the stream fails and the next attempt follows.
            std::ifstream heard(writable.path() / "heard", std::ios::binary);
            std::array<char, 2> sample{};
            heard.seekg(-2, std::ios::end).read(sample.data(), 2);
            if (heard && std::abs(std::bit_cast<std::int16_t>(sample) - level) < 0x100) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
};

TEST_F(Sound, RecordsWhatIsAskedForAndNotesWhatIsMissing) {
    audio::play("hum.wav");
    EXPECT_EQ(audio::play(""), 0);
    audio::playMusic("absent.ogg");
    // The empty name is neither recorded nor reported missing; an absent file is both.
    EXPECT_THAT(audio::takePlayed(), ElementsAre("hum.wav", "absent.ogg"));
    EXPECT_THAT(audio::takePlayed(), IsEmpty());
    EXPECT_THAT(files::missing(), ElementsAre("absent.ogg"));
}

TEST_F(Sound, ALoopEndsWhenItIsStoppedOrItsSceneIsLeft) {
    // With a fade of one second the old scene is still on its way out after one frame, yet its
    // loop must already be silent.
    for (const Seconds fade : {0, 1}) {
        audio::loop("hum.wav", layer().lifetime());
        audio::stop(audio::loop("steps.ogg", layer().lifetime()));
        wait(1);
        EXPECT_THAT(audio::looping(), ElementsAre("hum.wav"));
        director::replaceScene(makeScene<Layer>(), fade);
        wait(frame::interval);
        EXPECT_THAT(audio::looping(), IsEmpty()) << fade;
    }
}

TEST_F(Sound, ResumingDoesNotBringBackStoppedMusic) {
    audio::playMusic("hum.wav");
    // Stopped before the pause, so there is nothing for the resume to bring back.
    audio::stopMusic();
    audio::pauseMusic();
    audio::resumeMusic();
    EXPECT_FALSE(audio::musicPlaying());
}

TEST_F(Sound, TheDeviceSoundsEffectsAndMusicAtTheirVolumes) {
    listen();
    // Each loop gives 0x4000 * 0.5 = 0x2000, and two add up to 0x4000. Music at a quarter adds
    // 0x1000, so with one loop left the level is 0x3000.
    audio::setEffectsVolume(0.5);
    const audio::EffectId first = audio::loop("hum.wav", layer().lifetime());
    audio::loop("hum.wav", layer().lifetime());
    EXPECT_TRUE(levelBecomes(0x4000));
    audio::stop(first);
    EXPECT_TRUE(levelBecomes(0x2000));
    audio::setMusicVolume(0.25);
    audio::playMusic("hum.wav");
    EXPECT_TRUE(levelBecomes(0x3000));
    audio::stopAllEffects();
    EXPECT_TRUE(levelBecomes(0x1000));
    audio::pauseMusic();
    EXPECT_TRUE(levelBecomes(0));
    audio::resumeMusic();
    EXPECT_TRUE(levelBecomes(0x1000));
    audio::close();
    EXPECT_THAT(complaints, IsEmpty());
}

TEST_F(Sound, ADamagedSoundIsLoggedOnce) {
    // Nothing at all, a signature without content, a header cut off after 30 bytes, a header
    // without samples, and a sound of 400,000 samples at 100 a second, which is over an hour long.
    const std::string damages[] = {"", "OggS and no more of it", steadySound(100).substr(0, 30),
                                   steadySound(0), steadySound(400'000, 100)};
    for (const std::string& bytes : damages) {
        writeAsset("bad.ogg", bytes);
        // Emptied for each file, so that the effect, the loop and the music together must account
        // for a single line.
        complaints.clear();
        useDriver("dummy");
        audio::play("bad.ogg");
        audio::loop("bad.ogg", layer().lifetime());
        audio::playMusic("bad.ogg");
        for (int i = 0; i < 100; ++i) audio::play("hum.wav");  // more than there are channels
        audio::close();
        EXPECT_THAT(complaints, ElementsAre(HasSubstr("bad.ogg"))) << bytes.size();
    }
}

// Without a sound card the sound library's own messages stay out of the terminal too; ALSA finds none on a
// machine without one.
TEST_F(Sound, NoDeviceIsSilenceAndOneLineForThoseWhoAskWhy) {
    std::vector<std::string> notes;
    // Parts debug lines from the rest: a missing device may be noted for those who look, but must
    // not be a complaint.
    log::redirect([&](log::Level level, std::string_view line) {
        (level == log::Level::debug ? notes : complaints).emplace_back(line);
    });
    // A machine may well have a card that ALSA finds, so only the made-up driver is sure to leave
    // a note.
    for (const auto& [driver, surelyNone] : {std::pair{"none at all", true}, {"alsa", false}}) {
        SCOPED_TRACE(driver);
        notes.clear();
        testing::internal::CaptureStderr();
        useDriver(driver);
        audio::stop(audio::play("hum.wav"));
        audio::playMusic("hum.wav");
        audio::close();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        if (surelyNone) {
            EXPECT_THAT(notes, ElementsAre(HasSubstr("no sound device")));
        }
    }
    EXPECT_THAT(complaints, IsEmpty());
}

}  // namespace
}  // namespace zuvo
