// How steps combine: in sequence, together, repeated and eased.
#include "engine/action/action.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace zuvo {
namespace {

using Playback = Action::Playback;
using Run = Action::Run;
using Steps = std::shared_ptr<const std::vector<Action>>;

// Infinity passes through sums and comparisons unharmed: no elapsed time ever reaches it.
constexpr Seconds withoutEnd = std::numeric_limits<Seconds>::infinity();

// Plays `count` steps one after the other, going round `steps` as often as that takes.
struct Chain {
    Run& run;
    // Shared by all runs of the action and never changed; what belongs to one run is in the fields
    // below.
    Steps steps;
    std::size_t count;
    std::size_t index = 0;
    Seconds stepStart = 0;
    Playback playing;

    void operator()(Seconds elapsed, bool last) {
        // One long frame can finish several steps. With steps of 0.2, 0 and 0.5 at `elapsed` 0.3,
        // the first two end here and the third is played at 0.1.
        while (index < count && !run.stopped) {
            const Action& step = (*steps)[index % steps->size()];
            const bool passed = elapsed + timeTolerance >= stepStart + step.duration();
            // The final step ends only on `last`, however much time has passed, because an ease
            // may carry `elapsed` past the end and back again.
            const bool ends = last || (passed && index + 1 < count);
            // Started only when its turn comes, so that it finds the node as the steps before it
            // left it.
            if (!playing) playing = step.start(run);
            playing(ends ? step.duration() : elapsed - stepStart, ends);
            if (!ends) return;
            playing = nullptr;
            stepStart += step.duration();
            ++index;
        }
    }
};

Action chain(Seconds duration, std::vector<Action> list, std::size_t count) {
    const Steps steps = std::make_shared<const std::vector<Action>>(std::move(list));
    return {duration, [steps, count](Run& run) { return Chain{run, steps, count}; }};
}

struct Group {
    Run& run;
    Steps steps;
    Seconds duration;
    std::vector<Playback> playing;

    void operator()(Seconds elapsed, bool last) {
        // A step may stop the run, and the steps after it must then not touch the node.
        for (std::size_t i = 0; i < steps->size() && !run.stopped; ++i) {
            const Action& step = (*steps)[i];
            if (i == playing.size()) playing.push_back(step.start(run));
            if (!playing[i]) continue;
            // A step shorter than the group ends at its own time, while the longest wait for
            // `last`. Its emptied slot stays in place, so that it is not started again.
            const bool ends =
                last || (step.duration() < duration && elapsed + timeTolerance >= step.duration());
            playing[i](ends ? step.duration() : elapsed, ends);
            if (ends) playing[i] = nullptr;
        }
    }
};

}  // namespace

Action::Action(Seconds duration, Start start)
    : duration_(std::max(0.0, duration)), start_(std::move(start)) {}

Action Action::calling(std::function<void()> function) {
    return {0, [function = std::move(function)](Run&) {
                // The call waits for `last`, so it happens once in a run.
                return [function](Seconds, bool last) {
                    if (last) function();
                };
            }};
}

Action Action::eased(Ease curve) const {
    // Without a duration there is nothing to divide by, and without an end there is no progress to
    // reshape.
    if (duration_ == 0 || duration_ == withoutEnd) return *this;
    return {duration_, [inner = *this, curve = std::move(curve)](Run& run) {
                return [playing = inner.start(run), curve, length = inner.duration()](Seconds elapsed,
                                                                                      bool last) {
                    // The curve bends time, not values: 1 s into 2 s, a curve that gives 0.25
                    // plays the inner action at 0.5 s. The last call bypasses the curve and lands
                    // on the exact end.
                    playing(last ? length : curve(elapsed / length) * length, last);
                };
            }};
}

Action tween(Seconds duration, std::function<Tween(Node&)> begin) {
    return {duration, [duration, begin = std::move(begin)](Run& run) {
                return [duration, apply = begin(run.node)](Seconds elapsed, bool last) {
                    // Exactly 1, which a step may compare against.
                    if (last) return apply(1);
                    if (duration > 0) apply(static_cast<float>(elapsed / duration));
                };
            }};
}

Action delay(Seconds duration) {
    return {duration, [](Run&) { return [](Seconds, bool) {}; }};
}

Action sequence(std::vector<Action> steps) {
    if (steps.size() == 1) return steps.front();
    Seconds total = 0;
    for (const Action& step : steps) total += step.duration();
    // An empty list gives a count of 0, so `Chain` never divides by its size.
    const std::size_t count = steps.size();
    return chain(total, std::move(steps), count);
}

Action together(std::vector<Action> list) {
    Seconds longest = 0;
    for (const Action& step : list) longest = std::max(longest, step.duration());
    const Steps steps = std::make_shared<const std::vector<Action>>(std::move(list));
    return {longest, [steps, longest](Run& run) { return Group{run, steps, longest}; }};
}

Action repeated(int times, Action round) {
    if (times < 1) return delay(0);
    // Taken before `round` is moved away. Three rounds of 0.5 s make 1.5 s.
    const Seconds total = times * round.duration();
    return chain(total, {std::move(round)}, static_cast<std::size_t>(times));
}

Action endless(Action round) {
    // A round without duration would never give the frame back.
    if (round.duration() < timeTolerance) round = sequence(std::move(round), delay(frame::interval));
    // With a count this large, no round is treated as the final one, so each ends by its own time.
    return chain(withoutEnd, {std::move(round)}, std::numeric_limits<std::size_t>::max());
}

}  // namespace zuvo
