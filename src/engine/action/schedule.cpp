/*
 * Plays the actions and timers of nodes, one frame at a time. `advance` first moves the actions of
 * all schedules on, then gathers the due timers of all of them and calls these in order of due
 * time. Both passes work on copies of shared pointers, so a callback may start, stop or cancel
 * anything in the lists. The frame count and the timer serials are common to all schedules.
 */
#include "engine/action/schedule.h"

#include <algorithm>
#include <cmath>

namespace zuvo {
namespace {

std::uint64_t currentFrame = 0;
std::uint64_t timersSet = 0;

}  // namespace

struct Schedule::Running {
    Action action;
    // Playbacks keep a reference to this, so it has to stay where it is: the action is started
    // only once this object is on the heap.
    Action::Run run;
    std::uint64_t startedIn = currentFrame;
    Seconds elapsed = 0;
    Action::Playback playing;
};

struct Schedule::Timer {
    std::optional<Operation> operation;
    std::function<void()> call;
    Seconds interval;
    Seconds dueIn;
    std::optional<int> callsLeft;
    std::uint64_t setIn = currentFrame;
    std::uint64_t serial = timersSet++;
};

void Schedule::run(Node& node, Action action) {
    actions_.push_back(std::make_shared<Running>(Running{std::move(action), {node}}));
}

void Schedule::stopActions() {
    // The latest first, so that what stood before the earliest is what remains.
    for (; !actions_.empty(); actions_.pop_back()) {
        Action::Run& run = actions_.back()->run;
        // Tells a frame that still holds this action in its copy of the list to pass over it.
        run.stopped = true;
        if (run.onStop) run.onStop();
    }
}

void Schedule::setTimer(std::optional<Operation> operation, Seconds interval, Repeats repeats,
                        std::function<void()> call) {
    // Setting a named timer replaces the one before; with a count below 1 it merely cancels it.
    if (operation) cancel(*operation);
    if (repeats.count && *repeats.count < 1) return;
    timers_.push_back(std::make_shared<Timer>(
        Timer{operation, std::move(call), interval, repeats.firstDelay.value_or(interval), repeats.count}));
}

void Schedule::cancel(Operation operation) {
    // A timer without an operation equals none, so only `cancelTimers` removes it early.
    std::erase_if(timers_, [&](const auto& timer) { return timer->operation == operation; });
}

void Schedule::cancelTimers() {
    timers_.clear();
}

bool Schedule::pending(Operation operation) const {
    return std::ranges::any_of(timers_, [&](const auto& timer) { return timer->operation == operation; });
}

Seconds Schedule::rest() const {
    if (!actions_.empty()) return 0;
    Seconds rest = 1e9;
    for (const auto& timer : timers_) rest = std::min(rest, std::max(timer->dueIn, 0.0));
    return rest;
}

void Schedule::advanceActions(Seconds elapsed) {
    for (const auto& running : std::vector(actions_)) {
        if (running->run.stopped) continue;
        // An action that another node's action started in this frame begins at 0.
        if (running->startedIn != currentFrame) running->elapsed += elapsed;
        if (!running->playing) running->playing = running->action.start(running->run);
        const bool last = running->elapsed + timeTolerance >= running->action.duration();
        running->playing(last ? running->action.duration() : running->elapsed, last);
        if (last) std::erase(actions_, running);
    }
}

void Schedule::fire(const std::shared_ptr<Timer>& timer) {
    if (std::ranges::find(timers_, timer) == timers_.end()) return;  // an earlier call has cancelled it
    // Removed before its last call, so that the call finds it no longer pending and may set it
    // anew.
    if (timer->callsLeft && --*timer->callsLeft == 0) std::erase(timers_, timer);
    // Lateness carries over: 0.01 late with an interval of 0.5 leaves 0.49. A delay of more than
    // an interval is dropped, so a timer is called at most once a frame.
    timer->dueIn = std::max(0.0, timer->dueIn + timer->interval);
    timer->call();
}

void Schedule::advance(const std::vector<Schedule*>& schedules, Seconds elapsed) {
    // Counted up first, so that whatever this frame's callbacks set bears its number and is told
    // from older timers below.
    ++currentFrame;
    for (Schedule* schedule : schedules) schedule->advanceActions(elapsed);

    std::vector<std::pair<std::shared_ptr<Timer>, Schedule*>> due;
    for (Schedule* schedule : schedules) {
        for (const auto& timer : schedule->timers_) {
            if (timer->setIn == currentFrame) continue;
            timer->dueIn -= elapsed;
            if (timer->dueIn <= timeTolerance) due.emplace_back(timer, schedule);
        }
    }
    std::ranges::sort(due, {}, [](const auto& entry) {
        // Due times that differ only by rounding count as equal, and the timer set first goes
        // first.
        return std::pair{std::round(entry.first->dueIn / timeTolerance), entry.first->serial};
    });
    // The schedules are plain pointers and have to outlive this loop.
    for (const auto& [timer, schedule] : due) schedule->fire(timer);
}

}  // namespace zuvo
