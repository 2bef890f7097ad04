/*
 * Picks voices from two fixed tables and plays them, at once or on a timer. A variant decides up
 * to three things: whether other effects are stopped first, how far into the table the draw
 * reaches, and whether a wrong answer is heard at all.
 */
#include "app/hud/activity_feedback.h"

#include <array>

#include "app/hud/worksheet.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

// Callers draw by index: firstThree takes 0 to 2, and the two constants below point at entries 0
// and 2, so a new order changes all of them.
constexpr std::array praises{"perfect.ogg",   "Vary_Good.ogg", "Well_Done.ogg", "amzing.ogg",
                             "Excellent.ogg", "GOOD_JOB.ogg",  "owsome.ogg"};
constexpr int perfect = 0;
constexpr int wellDone = 2;

constexpr std::array regrets{"No.ogg", "ohono.ogg", "wrong_ans123.ogg", "girl-oops-try-again.ogg"};

bool isHeard(WrongSound variant) {
    switch (variant) {
        case WrongSound::everyOther: return rng::odd();
        case WrongSound::oneInFour: return rng::arc4random() % 4 == 0;
        case WrongSound::oneInSix: return rng::arc4random() % 6 == 0;
        // The variants without odds of their own are heard every time.
        default: return true;
    }
}

}  // namespace

void praise(Praise variant) {
    if (variant == Praise::alone) audio::stopAllEffects();
    const int drawn = randomInt(0, variant == Praise::firstThree ? 2 : 6);
    // A drawn 2 becomes 0 for withoutWellDone, so "perfect" then comes up in two draws of seven.
    audio::play(praises.at(variant == Praise::withoutWellDone && drawn == wellDone ? perfect : drawn));
}

void praiseAnswer() {
    praise(Praise::any);
}

void regret(WrongSound variant) {
    if (variant == WrongSound::alone || variant == WrongSound::aloneOfFour) audio::stopAllEffects();
    const bool ofFour = variant == WrongSound::anyOfFour || variant == WrongSound::aloneOfFour;
    // The fourth voice is within reach of the two OfFour variants alone; the rest draw from 0 to
    // 2.
    if (isHeard(variant)) audio::play(regrets.at(randomInt(0, ofFour ? 3 : 2)));
}

void praiseTheEnd(Particles& celebration) {
    audio::play(praises[wellDone]);
    celebration.restart();
}

void sayInstruction(Node& activity, const std::string& instruction, Seconds wait) {
    // The name is captured by value, because the caller's string may be gone when the timer fires.
    activity.after(wait, [instruction] { audio::play(instruction); });
}

HintVoice::HintVoice(Worksheet& worksheet, std::string file, Seconds interval, Lasts lasts)
    : file_(std::move(file)) {
    every(interval, &HintVoice::sayHint);
    // The worksheet gets the same method that the timer runs; a voice that lasts with the scene is
    // not registered.
    if (lasts == Lasts::play) worksheet.endsWithPlay(*this, &HintVoice::sayHint);
}

void HintVoice::sayHint() {
    audio::play(file_);
}

}  // namespace zuvo
