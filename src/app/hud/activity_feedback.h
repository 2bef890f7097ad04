// How activities answer the child: praise, the wrong-answer sound, the spoken instruction, the hint voice
// and the global touch gate. The gestures are in activity_character.h; the gate of a screen's own listener
// is `Layer::touch_on` and `touch_off`; the way to the star screen is `StarCount::call_star`.
#pragma once

#include <string>

#include "engine/particles/particles.h"

namespace zuvo {

enum class Praise {
    any,              // one of seven voices
    alone,            // the same, after stopping all effects
    firstThree,       // one of the first three
    withoutWellDone,  // "perfect" takes the place of "well done"
};

enum class WrongSound {
    any,          // one of three voices
    alone,        // the same, after stopping all effects
    anyOfFour,    // one of four
    aloneOfFour,  // one of four, after stopping all effects
    everyOther,   // one answer in two is heard

    // These add to `_errors` themselves, so their activity must not.
    counted,
    countedOneInFour,  // one answer in four is heard
    countedOneInSix,
};

void praise(Praise variant);
void wrong_appriciation(WrongSound variant = WrongSound::any);

// The usual praise, fit for a timer or a step: `after(3.0, appriciation)`.
void appriciation();

// "Well done", and the particles once more.
void last_appriciation(Particles& celebration);

// Says what to do, once, a little after the activity has begun.
void sound_play(Node& activity, const std::string& instruction, Seconds wait = 2.0);

// The global gate, which silences the HUD too: `Touch_Disable(); after(1.0, Touch_Enable);`
void Touch_Enable();
void Touch_Disable();

// Repeats the sound that the child is to find, until it is stopped. An empty name is silence.
class HintVoice : public Node {
public:
    HintVoice(std::string file, Seconds interval);

    void play_hint_sound();
    void stop() { cancelTimers(); }

private:
    std::string file_;
};

}  // namespace zuvo
