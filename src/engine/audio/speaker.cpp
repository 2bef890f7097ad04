/*
 * Passes orders through a queue to the thread that owns the mixer, and complaints back the other
 * way, both under one mutex.
 */
#include "engine/audio/speaker.h"

#include <utility>

#include "engine/audio/mixer.h"
#include "engine/base/log.h"

namespace zuvo::audio {

Speaker::~Speaker() {
    // This asks the thread to stop and joins it, so the complaints of the last orders are in when
    // they are logged.
    thread_ = {};
    logComplaints();
}

void Speaker::order(Order order) {
    if (!thread_.joinable()) thread_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
    const std::lock_guard lock(mutex_);
    orders_.push_back(std::move(order));
    ordered_.notify_one();
}

void Speaker::logComplaints() {
    const std::lock_guard lock(mutex_);
    for (const auto& [level, line] : std::exchange(complaints_, {})) log::write(level, line);
}

void Speaker::work(const std::stop_token& stop) {
    Mixer mixer([this](log::Level level, std::string line) {
        const std::lock_guard lock(mutex_);
        complaints_.emplace_back(level, std::move(line));
    });
    while (const Order order = nextOrder(stop)) {
        if (mixer.ready()) order(mixer);
    }
}

Speaker::Order Speaker::nextOrder(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // After a stop request this still returns true while orders remain; the empty order that
    // follows ends `work`.
    if (!ordered_.wait(lock, stop, [this] { return !orders_.empty(); })) return {};
    Order order = std::move(orders_.front());
    orders_.pop_front();
    return order;
}

}  // namespace zuvo::audio
