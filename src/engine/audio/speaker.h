// Works the mixer on a thread of its own, so that neither opening the device nor decoding a voice holds up
// a frame. The thread starts with the first order.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace zuvo::audio {

class Mixer;

class Speaker {
public:
    using Order = std::function<void(Mixer&)>;

    ~Speaker();  // carries out the orders that wait, and closes the device

    void order(Order order);

    // The log belongs to the main thread: this passes on what went wrong meanwhile.
    void logComplaints();

private:
    void work(const std::stop_token& stop);
    Order nextOrder(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any ordered_;
    std::deque<Order> orders_;
    std::vector<std::pair<log::Level, std::string>> complaints_;
    std::jthread thread_;
};

}  // namespace zuvo::audio
