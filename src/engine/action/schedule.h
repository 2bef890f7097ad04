// The running actions and the timers of one node. Screens reach them through `Node`.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>

#include "engine/action/action.h"

namespace zuvo {

template <class Function>
concept NamedFunction = std::is_member_function_pointer_v<Function> || std::same_as<Function, void (*)()>;

// Tells one named function from another: a timer is known by its operation.
class Operation {
public:
    Operation(NamedFunction auto function) {
        static_assert(sizeof function <= sizeof bytes_);
        std::memcpy(bytes_.data(), &function, sizeof function);
    }

    bool operator==(const Operation&) const = default;

private:
    std::array<unsigned char, 2 * sizeof(void*)> bytes_{};
};

struct Repeats {
    std::optional<Seconds> firstDelay;  // one interval, unless given
    std::optional<int> count;           // how many calls in all; without end, unless given
};

class Schedule {
public:
    void run(Node& node, Action action);
    void stopActions();
    bool runsAction() const { return !actions_.empty(); }

    void setTimer(std::optional<Operation> operation, Seconds interval, Repeats repeats,
                  std::function<void()> call);
    void cancel(Operation operation);
    void cancelTimers();
    bool pending(Operation operation) const;

    bool idle() const { return actions_.empty() && timers_.empty(); }

    // Until the next timer is due: 0 while an action runs, and a very long time when nothing waits.
    Seconds rest() const;

    // One frame: all actions, then all timers that are due. What these start takes no time from this frame.
    static void advance(const std::vector<Schedule*>& schedules, Seconds elapsed);

private:
    struct Running;
    struct Timer;

    void advanceActions(Seconds elapsed);
    void fire(const std::shared_ptr<Timer>& timer);

    // Shared with the frame that is under way, since a callback may stop the very thing that calls it.
    std::vector<std::shared_ptr<Running>> actions_;
    std::vector<std::shared_ptr<Timer>> timers_;
};

}  // namespace zuvo
