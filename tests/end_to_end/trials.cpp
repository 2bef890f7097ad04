/*
 * Forks worker processes that claim trials from a table in shared memory and write their verdicts
 * there. The parent waits for them, blames an abnormal end on the last trial that process claimed,
 * and forks a replacement to go on with the rest. Trials fail by throwing through check, and the
 * collected verdicts become the exit status.
 */
#include "end_to_end/trials.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <span>
#include <stdexcept>
#include <thread>

#include "engine/base/log.h"

namespace zuvo {
namespace {

constexpr unsigned secondsForATrial = 300;

// One for each trial, in memory that all the processes share.
struct Slot {
    // Zero until a process claims the trial; the claim is never cleared, so no trial runs twice.
    std::atomic<pid_t> worker;
    std::atomic<Verdict> verdict;
};

void reportFailure(const Trial& trial, std::string_view why) {
    fmt::print("FAILED {}: {}\n", trial.name, why);
    std::fflush(stdout);
}

Verdict attempt(const Trial& trial) try {
    // Each call replaces the alarm before it, so every trial gets the full time. The signal kills
    // a process that hangs.
    alarm(secondsForATrial);
    return trial.run();
} catch (const std::exception& fault) {
    reportFailure(trial, fault.what());
    return Verdict::failed;
}

void startWorker(const std::vector<Trial>& trials, std::span<Slot> slots) {
    // Text still in the buffer would be copied by the fork and printed twice.
    std::fflush(stdout);
    if (fork() != 0) return;
    log::redirect([](log::Level, std::string_view) {});
    for (std::size_t index = 0; index < trials.size(); ++index) {
        // Set anew for each slot, because a failed exchange overwrites it with the holder's
        // process id.
        pid_t nobody = 0;
        if (!slots[index].worker.compare_exchange_strong(nobody, getpid())) continue;
        slots[index].verdict = attempt(trials[index]);
    }
    // Leaving here keeps the child out of the parent's loops.
    std::exit(EXIT_SUCCESS);
}

// One for each core, or as many as CMAKE_BUILD_PARALLEL_LEVEL says: the setting that limits the build jobs.
unsigned workerCount() {
    const char* setting = std::getenv("CMAKE_BUILD_PARALLEL_LEVEL");
    const int asked = setting ? std::atoi(setting) : 0;
    return asked > 0 ? static_cast<unsigned>(asked) : std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

std::vector<Verdict> runTrials(const std::vector<Trial>& trials) {
    // One slot to spare, since mmap refuses a length of zero when there are no trials.
    const std::size_t bytes = (trials.size() + 1) * sizeof(Slot);
    void* shared = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    check(shared != MAP_FAILED, "there is no shared memory");
    const std::span slots(static_cast<Slot*>(shared), trials.size());
    std::ranges::uninitialized_value_construct(slots);

    for (unsigned worker = 0; worker < workerCount(); ++worker) startWorker(trials, slots);

    int status = 0;
    for (pid_t ended; (ended = ::wait(&status)) > 0;) {
        // Workers claim in rising order, so the first match from the back is the latest claim:
        // with claims 7, 8, 7, process 7 ended in the third trial.
        const auto last =
            std::find_if(slots.rbegin(), slots.rend(), [&](Slot& slot) { return slot.worker == ended; });
        if (status == 0 || last == slots.rend()) continue;
        last->verdict = Verdict::failed;
        reportFailure(trials[&*last - slots.data()], fmt::format("its process ended with status {}", status));
        startWorker(trials, slots);
    }

    std::vector<Verdict> verdicts;
    for (const Slot& slot : slots) verdicts.push_back(slot.verdict);
    munmap(shared, bytes);
    return verdicts;
}

int summarise(const std::string& title, const std::vector<Verdict>& verdicts) {
    const auto passed = std::ranges::count(verdicts, Verdict::passed);
    // Whatever neither passed nor was skipped counts as failed, notRun included.
    const auto failed = std::ssize(verdicts) - passed - std::ranges::count(verdicts, Verdict::skipped);
    fmt::print("{}: {} passed, {} failed\n", title, passed, failed);
    return failed == 0 && passed > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

void check(bool holds, const std::string& otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

}  // namespace zuvo
