/*
 * Shares numbered pieces of work among the caller and a few helper threads that are started at
 * first use and kept. `forEach` returns when all pieces are done, so what `piece` refers to need
 * only live that long. Pieces may run at once and in any order.
 */
#include "engine/base/parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace zuvo::parallel {
namespace {

constexpr int mostAtOnce = 4;

// The helpers wait for a round of pieces and take them in turn with the caller. A round ends once every piece
// is done and every helper that joined it has left, so that none reaches into the next.
class Helpers {
public:
    Helpers() {
        // The caller is a worker too, hence one less: 8 hardware threads give 7, cut to 3 helpers.
        // An unknown count is reported as 0 and gives none.
        const int helpers =
            std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, mostAtOnce - 1);
        for (int helper = 0; helper < helpers; ++helper) threads_.emplace_back([this] { help(); });
    }
    Helpers(const Helpers&) = delete;
    Helpers& operator=(const Helpers&) = delete;
    ~Helpers() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    int width() const { return static_cast<int>(threads_.size()) + 1; }

    void run(int count, const std::function<void(int)>& piece) {
        // Held for the whole round, so a piece must not start a round itself.
        const std::lock_guard oneRoundAtATime(caller_);
        {
            const std::lock_guard lock(mutex_);
            piece_ = &piece;
            count_ = count;
            next_.store(0);
            done_ = 0;
            ++round_;
        }
        wake_.notify_all();
        const int mine = takePieces();
        std::unique_lock lock(mutex_);
        done_ += mine;
        // Finished pieces are not enough: a helper that is still inside could take a number from
        // the next round.
        finished_.wait(lock, [&] { return done_ == count_ && busy_ == 0; });
        // A helper that wakes only now finds no piece and goes on waiting, instead of joining a
        // round that is over.
        piece_ = nullptr;
    }

private:
    int takePieces() {
        int taken = 0;
        // Each number is handed out once. With 5 pieces the workers share 0 to 4, and each leaves
        // on drawing 5 or more.
        for (int at = next_.fetch_add(1); at < count_; at = next_.fetch_add(1), ++taken) (*piece_)(at);
        return taken;
    }

    void help() {
        std::uint64_t seen = 0;
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [&] { return stopping_ || (round_ != seen && piece_ != nullptr); });
            if (stopping_) return;
            seen = round_;
            ++busy_;
            // Pieces run without the lock; `busy_` keeps the round open meanwhile.
            lock.unlock();
            const int taken = takePieces();
            lock.lock();
            done_ += taken;
            --busy_;
            if (done_ == count_ && busy_ == 0) finished_.notify_one();
        }
    }

    std::vector<std::thread> threads_;
    std::mutex caller_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    const std::function<void(int)>* piece_ = nullptr;
    int count_ = 0;
    std::atomic<int> next_{0};
    int done_ = 0;
    int busy_ = 0;  // helpers in the round
    std::uint64_t round_ = 0;
    bool stopping_ = false;
};

Helpers& helpers() {
    static Helpers shared;
    return shared;
}

}  // namespace

int width() {
    return helpers().width();
}

void forEach(int count, const std::function<void(int)>& piece) {
    if (count <= 0) return;
    // Here the pieces run in order on the calling thread, without taking `caller_`.
    if (count == 1 || width() == 1) {
        for (int at = 0; at < count; ++at) piece(at);
        return;
    }
    helpers().run(count, piece);
}

}  // namespace zuvo::parallel
