// One line of a skeleton's animations: the one that plays, and those that wait behind it.
#pragma once

#include "engine/skeleton/rig.h"

namespace zuvo {

class AnimationTrack {
public:
    AnimationTrack(const Rig::Animation& first, bool loops);

    // A `wait` above 0 counts from the start of the animation before it.
    void queue(const Rig::Animation& animation, bool loops, Seconds wait);
    void advance(Seconds elapsed);

    const Rig::Animation& animation() const { return *entries_.front().animation; }
    Seconds time() const;  // within that animation

private:
    struct Entry {
        const Rig::Animation* animation;
        bool loops;
        Seconds startsAfter = 0;  // from the start of the entry before it
    };

    Seconds endOfRound() const;

    std::vector<Entry> entries_;  // never empty; the first one plays
    Seconds elapsed_ = 0;         // since it started
};

}  // namespace zuvo
