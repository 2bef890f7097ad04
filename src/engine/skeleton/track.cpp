/*
 * Plays the front of a queue against one clock, `elapsed_`, which counts from the start of that
 * entry and is rebased whenever `advance` drops it for the next.
 */
#include "engine/skeleton/track.h"

#include "engine/action/action.h"

namespace zuvo {

AnimationTrack::AnimationTrack(const Rig::Animation& first, bool loops) : entries_{{&first, loops}} {}

void AnimationTrack::queue(const Rig::Animation& animation, bool loops, Seconds wait) {
    if (entries_.size() > 1) {
        entries_.push_back({&animation, loops, wait > 0 ? wait : entries_.back().animation->duration});
    } else {
        // A moment that has passed becomes now, so that the animation is seen from its start.
        entries_.push_back({&animation, loops, std::max(elapsed_, wait > 0 ? wait : endOfRound())});
    }
    advance(0);
}

void AnimationTrack::advance(Seconds elapsed) {
    elapsed_ += elapsed;
    while (entries_.size() > 1 && elapsed_ + timeTolerance >= entries_[1].startsAfter) {
        // The overshoot carries over: 2.1 against a start at 2 leaves 0.1. The tolerance may let
        // an entry start a little early, hence the floor at 0.
        elapsed_ = std::max(0.0, elapsed_ - entries_[1].startsAfter);
        entries_.erase(entries_.begin());
    }
}

Seconds AnimationTrack::time() const {
    const Seconds duration = animation().duration;
    if (entries_.front().loops && duration > 0) return std::fmod(elapsed_, duration);
    return elapsed_ + timeTolerance >= duration ? duration : elapsed_;
}

Seconds AnimationTrack::endOfRound() const {
    // A loop of 1 second at 2.5 gives 2.5 - 0.5 + 1 = 3. A finished animation gives `elapsed_`
    // itself, so what follows starts now.
    return elapsed_ - time() + animation().duration;
}

}  // namespace zuvo
