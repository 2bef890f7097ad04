// How activities answer the child: praise, the wrong-answer sound, the spoken instruction and the hint
// voice. The gestures are in activity_character.h; counting a wrong answer, the two touch holds and the way
// to the star screen are the HUD's (star_count.h).
#pragma once

#include <string>

#include "engine/particles/particles.h"

namespace zuvo {

class Worksheet;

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
    oneInFour,
    oneInSix,
};

void praise(Praise variant);

// The sound alone: a wrong answer that costs stars goes through `StarCount::wrongAnswer`.
void regret(WrongSound variant = WrongSound::any);

// The usual praise, fit for a timer or a step: `after(3.0, praiseAnswer)`.
void praiseAnswer();

// "Well done", and the particles once more.
void praiseTheEnd(Particles& celebration);

// Says what to do, once, a little after the activity has begun.
void sayInstruction(Node& activity, const std::string& instruction, Seconds wait = 2.0);

// Repeats the sound that the child is to find, until it is stopped or `worksheet` finishes; one that
// `lastsWithTheScene` goes on through the finale and the star screen, until the scene is gone. An empty name
// is silence.
class HintVoice : public Node {
public:
    enum class Lasts { play, scene };

    HintVoice(Worksheet& worksheet, std::string file, Seconds interval, Lasts lasts = Lasts::play);

    void sayHint();
    void stop() { cancelTimers(); }

private:
    std::string file_;
};

}  // namespace zuvo
