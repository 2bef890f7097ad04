/*
 * Runs each request as a job on one shared curl client and keeps it in a list until its reply is
 * handed over. `send` and `download` only start a job and attach its callbacks. Bytes move when
 * `poll` or `waitUntilIdle` calls `moveOn`, which marks finished transfers as ended; `poll` then
 * takes ended jobs off the list and calls back.
 */
#include "engine/net/net.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/net/transfer.h"
#include "engine/storage/files.h"

namespace zuvo::net {
namespace {

// Held by shared pointer, so that it stays in place when the list grows: curl keeps a raw pointer
// to the transfer inside.
struct Job {
    explicit Job(Request request) : transfer(std::move(request)) {}

    Transfer transfer;
    std::function<void(const Reply&)> onEnd;
    std::function<void(std::size_t, std::size_t)> onProgress;
    std::size_t reported = 0;
};

// Made with the first request, so that a run without any never pays for starting curl.
std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> client{nullptr, curl_multi_cleanup};

// Oldest first. Declared after the client, so that they are destroyed before it.
std::vector<std::shared_ptr<Job>> jobs;

Job& start(Request request) {
    if (!client) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        client.reset(curl_multi_init());
    }
    auto& job = *jobs.emplace_back(std::make_shared<Job>(std::move(request)));
    // A transfer that fails at once has already ended here, but its job stays listed. The caller
    // can still set the callbacks, and the next `poll` delivers the failure.
    job.transfer.start(client.get());
    return job;
}

void moveOn() {
    int count = 0;
    curl_multi_perform(client.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(client.get(), &count)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE) static_cast<Transfer*>(transfer)->end(message->data.result);
    }
}

void reportProgress(Job& job) {
    if (!job.onProgress || job.transfer.received() <= job.reported) return;
    job.reported = job.transfer.received();
    job.onProgress(job.reported, job.transfer.expected());
}

template <class... Args>
auto whileAlive(const Owner& owner, std::function<void(Args...)> callback) {
    // The owner is checked when the callback fires, not when it is wrapped. The wrapper itself is
    // never empty, so `poll` can call `onEnd` without a test.
    return [owner, callback = std::move(callback)](Args... args) {
        if (callback && !owner.expired()) callback(args...);
    };
}

bool store(const Download& task, const Reply& reply) {
    if (task.store) return task.store(reply);
    if (reply.status != ok) return false;
    if (!task.prepare) return files::writeAtomically(task.target, reply.body);
    const std::optional<std::string> prepared = task.prepare(reply.body);
    return prepared && files::writeAtomically(task.target, *prepared);
}

bool isUnreserved(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
           byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

}  // namespace

void send(Request request, Owner owner, std::function<void(const Reply&)> onReply) {
    start(std::move(request)).onEnd = whileAlive(owner, std::move(onReply));
}

void download(Download task, Owner owner) {
    auto& job = start({.url = task.url, .tag = "A download"});
    job.onProgress = whileAlive(owner, task.onProgress);
    job.onEnd = [task = std::move(task), owner = std::move(owner)](const Reply& reply) {
        // `store` runs as an argument, before the owner is checked.
        whileAlive(owner, store(task, reply) ? task.onSuccess : task.onFailure)();
    };
}

std::string encodeSegment(std::string_view text) {
    std::string encoded;
    for (const char byte : text) {
        // Without the cast, a byte above 127 could be formatted as a negative number. In UTF-8,
        // "é" becomes "%C3%A9".
        encoded += isUnreserved(byte) ? std::string(1, byte)
                                      : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

void poll() {
    if (jobs.empty()) return;
    moveOn();
    // A callback may send further requests, or abandon all of them.
    for (const auto& job : std::vector(jobs)) {
        // The copied list keeps a job alive during its callbacks; the live one tells whether
        // `reset` has dropped it since.
        if (std::ranges::count(jobs, job) > 0) reportProgress(*job);
        // Erased before its callback, so that a nested `poll` cannot deliver it twice.
        if (job->transfer.ended() && std::erase(jobs, job) > 0) job->onEnd(job->transfer.reply());
    }
}

bool busy() {
    return std::ranges::any_of(jobs, [](const auto& job) { return !job->transfer.ended(); });
}

void waitUntilIdle() {
    constexpr int milliseconds = 100;
    while (busy()) {
        curl_multi_poll(client.get(), nullptr, 0, milliseconds, nullptr);
        moveOn();
    }
}

void reset() {
    jobs.clear();
}

}  // namespace zuvo::net
