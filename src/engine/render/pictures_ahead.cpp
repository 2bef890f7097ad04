/*
 * Prepares pictures on a background thread before the frames that need them. A request passes from
 * queued through preparing and prepared to taken; one mutex guards the queue, the held results and
 * the counts, and one condition variable announces changes. Callers that wait for pictures also
 * work through the queue themselves. To learn what a scene's first frame needs, a recording pass
 * renders it and collects the requests, which then move to the front.
 */
#include "engine/render/pictures_ahead.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/render/drawing_way.h"
#include "engine/render/gpu.h"
#include "engine/render/renderer.h"
#include "engine/render/window_surface.h"
#include "engine/scene/node.h"

namespace zuvo::picturesAhead {

// Shared between whoever asked for it and the Preparer, and once queued, read and changed only
// under the Preparer's mutex. When the Preparer holds the last reference, nobody wants the picture
// any more.
struct Request {
    enum class State { queued, preparing, prepared, taken };

    std::string bytes;
    State state = State::queued;
    std::optional<PreparedPicture> picture;
    bool awaited = false;  // by the next scene's first frame
};

namespace {

using Lock = std::unique_lock<std::mutex>;

// Pixels held ready at once, at most: a screen's pictures come to some tens of megabytes.
constexpr std::size_t mostHeld = 64 << 20;

// A request whose preparing gave no picture is held too, and weighs nothing.
std::size_t bytesOf(const Request& request) {
    return request.picture ? request.picture->owned.bytes() : 0;
}

// Methods hold the lock throughout, except while a picture is being made, while they wait, and
// while stop joins the thread.
class Preparer {
public:
    // Destroying a std::thread that still runs would end the program.
    ~Preparer() { stop(); }

    void start() {
        const Lock lock(mutex_);
        if (thread_.joinable()) return;
        IMG_Init(IMG_INIT_JPG);  // here, or the thread and the one that draws could both load the decoder
        stopping_ = false;
        thread_ = std::thread([this] { work(); });
    }

    void stop() {
        {
            const Lock lock(mutex_);
            if (!thread_.joinable()) return;
            stopping_ = true;
        }
        woken_.notify_all();
        // Joined without the lock, which the thread needs to finish its picture and to see
        // `stopping_`.
        thread_.join();
        const Lock lock(mutex_);
        // Nobody will prepare these now. Marked as taken, they make a later take return nothing.
        for (const auto& request : queue_) request->state = Request::State::taken;
        for (const auto& request : held_) request->picture.reset();
        queue_.clear();
        held_.clear();
        heldBytes_ = 0;
        awaitedLeft_ = 0;
    }

    bool running() {
        const Lock lock(mutex_);
        return thread_.joinable();
    }

    std::shared_ptr<Request> add(std::string bytes) {
        auto request = std::make_shared<Request>();
        request->bytes = std::move(bytes);
        {
            const Lock lock(mutex_);
            queue_.push_back(request);
        }
        woken_.notify_all();
        return request;
    }

    // Works in any state: a queued request is prepared here on the caller's thread, one in
    // preparation is waited for, and one already taken gives nothing.
    std::optional<PreparedPicture> take(Request& request) {
        Lock lock(mutex_);
        if (request.state == Request::State::queued) {
            const auto queued =
                std::ranges::find_if(queue_, [&](const auto& it) { return it.get() == &request; });
            if (queued != queue_.end()) {
                // Copied before the erase, because prepare needs an owning pointer to put among
                // the held.
                const auto mine = *queued;
                queue_.erase(queued);
                prepare(mine, lock);
            }
        }
        woken_.wait(lock, [&] { return request.state != Request::State::preparing; });
        request.state = Request::State::taken;
        // Deducted while the picture is still in the request, as its size is read from there.
        if (std::erase_if(held_, [&](const auto& held) { return held.get() == &request; }) > 0)
            heldBytes_ -= bytesOf(request);
        // The thread may have paused at the limit and can go on now.
        woken_.notify_all();
        return std::exchange(request.picture, std::nullopt);
    }

    bool ready() {
        const Lock lock(mutex_);
        return isReady();
    }

    void finish() {
        prepareUntil([this] { return isReady(); });
    }

    void finishAwaited() {
        prepareUntil([this] { return awaitedReady(); });
    }

    void putFirst(const std::vector<Request*>& awaited) {
        const Lock lock(mutex_);
        std::deque<std::shared_ptr<Request>> first;
        for (Request* request : awaited) {
            // One that is being prepared just now is waited for too, where it is.
            if (request->state == Request::State::preparing && !std::exchange(request->awaited, true))
                ++awaitedLeft_;
            const auto queued =
                std::ranges::find_if(queue_, [&](const auto& it) { return it.get() == request; });
            // A request named twice has already left the queue the second time, so it is counted
            // once.
            if (queued == queue_.end()) continue;
            (*queued)->awaited = true;
            ++awaitedLeft_;
            first.push_back(*queued);
            queue_.erase(queued);
        }
        // Put back in the order in which the scene asked for them.
        queue_.insert(queue_.begin(), first.begin(), first.end());
        woken_.notify_all();
    }

    void letGoUnwanted() {
        const Lock lock(mutex_);
        std::erase_if(held_, [this](const auto& request) {
            // One reference is the list's own; a second means that someone may still take the
            // picture.
            if (request.use_count() > 1) return false;
            heldBytes_ -= bytesOf(*request);
            request->picture.reset();
            return true;
        });
        woken_.notify_all();
    }

private:
    // Reaching the limit counts as ready, so that finish stops there instead of filling memory
    // with the whole queue. The same holds for the awaited ones below, some of which may then
    // still be unprepared.
    bool isReady() const { return (queue_.empty() && preparing_ == 0) || heldBytes_ >= mostHeld; }
    bool awaitedReady() const { return awaitedLeft_ == 0 || heldBytes_ >= mostHeld; }

    // Here too, while the thread works.
    void prepareUntil(const std::function<bool()>& done) {
        Lock lock(mutex_);
        while (!done()) {
            // Not done with an empty queue means that another thread is still at work on a
            // picture, whose end wakes this one.
            if (queue_.empty()) {
                woken_.wait(lock);
                continue;
            }
            if (const auto request = next()) prepare(request, lock);
        }
    }

    // The first that someone still wants, or null.
    std::shared_ptr<Request> next() {
        while (!queue_.empty()) {
            auto request = std::move(queue_.front());
            queue_.pop_front();
            // The pointer has been moved out of the queue, so a count of one is this local alone.
            if (request.use_count() > 1) return request;
            // A dropped request must leave the count, or finishAwaited would wait for it in vain.
            if (std::exchange(request->awaited, false)) --awaitedLeft_;
        }
        return nullptr;
    }

    // Without the lock, which it takes again to hold what it made.
    void prepare(const std::shared_ptr<Request>& request, Lock& lock) {
        // Set before the lock is released, so that a take meanwhile waits for this picture. The
        // caller's lock is held again on return.
        request->state = Request::State::preparing;
        ++preparing_;
        const std::string bytes = std::move(request->bytes);
        lock.unlock();
        auto picture = preparePicture(bytes);
        lock.lock();
        --preparing_;
        request->picture = std::move(picture);
        request->state = Request::State::prepared;
        if (std::exchange(request->awaited, false)) --awaitedLeft_;
        held_.push_back(request);
        heldBytes_ += bytesOf(*request);
        woken_.notify_all();
    }

    void work() {
        // In play it prepares what comes later, and the frames come first.
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
        Lock lock(mutex_);
        while (true) {
            // The limit is checked before a picture, not for its size: with 60 MB held, one of 16
            // MB is still prepared and makes 76. Then the thread pauses until pictures are taken
            // or let go.
            woken_.wait(lock, [this] { return stopping_ || (!queue_.empty() && heldBytes_ < mostHeld); });
            if (stopping_) return;
            if (const auto request = next()) prepare(request, lock);
        }
    }

    std::mutex mutex_;
    std::condition_variable woken_;
    std::thread thread_;
    bool stopping_ = false;
    std::deque<std::shared_ptr<Request>> queue_;
    std::vector<std::shared_ptr<Request>> held_;  // prepared, and not yet taken
    std::size_t heldBytes_ = 0;
    int preparing_ = 0;
    int awaitedLeft_ = 0;  // queued or being prepared
};

Preparer preparer;

}  // namespace

void setEnabled(bool on) {
    on ? preparer.start() : preparer.stop();
}

bool enabled() {
    return preparer.running();
}

std::shared_ptr<Request> request(std::string bytes) {
    // Without the thread nothing would be there to work through the queue.
    if (!preparer.running()) return nullptr;
    return preparer.add(std::move(bytes));
}

std::optional<PreparedPicture> take(Request& request) {
    return preparer.take(request);
}

bool ready() {
    return preparer.ready();
}

void finish() {
    preparer.finish();
}

// A pass that draws nothing, as the window's next frame would draw the scene. A window drawn on the CPU
// only needs the pictures' pixels in memory: no GL is opened for them.
void pretendToDraw(Node& scene, std::vector<Request*>* awaited) {
    Gpu* gpu = nullptr;
    // Stays the scene's own size when the CPU way has no window surface.
    Size pixels = frame::size;
    if (drawingWay() == DrawingWay::cpu) {
        if (const WindowSurface* surface = WindowSurface::current()) pixels = surface->pixels();
    } else {
        gpu = Gpu::current();
        // Without a window there is no next frame to imitate, and `awaited` stays as it was.
        if (!gpu || !gpu->window()) return;
        int width = 0;
        int height = 0;
        // Pixels, which on a dense display outnumber the window's own units.
        SDL_GL_GetDrawableSize(gpu->window(), &width, &height);
        pixels = {static_cast<float>(width), static_cast<float>(height)};
    }
    // Only gives the renderer somewhere to record; it is dropped on return.
    DrawnItems items;
    const Renderer::Target target{
        .pixels = pixels, .units = frame::size, .record = &items, .awaited = awaited};
    std::optional<Renderer> recorder;
    gpu ? recorder.emplace(*gpu, target) : recorder.emplace(target);
    scene.render(*recorder, {});
}

// Returns when the awaited pictures are prepared or the limit is reached. The collected pointers
// keep nothing alive, so the requests have to last until putFirst has looked at them.
void awaitFirstFrameOf(Node& scene) {
    std::vector<Request*> awaited;
    pretendToDraw(scene, &awaited);
    preparer.putFirst(awaited);
    preparer.finishAwaited();
}

void upload(Node& scene) {
    // No list is passed, so this pass collects no requests and moves none forward.
    pretendToDraw(scene, nullptr);
}

void letGoUnwanted() {
    preparer.letGoUnwanted();
}

}  // namespace zuvo::picturesAhead
