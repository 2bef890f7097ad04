#include "engine/host/window.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <thread>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/host/application.h"
#include "engine/host/runtime.h"
#include "engine/host/window_input.h"
#include "engine/input/input.h"
#include "engine/render/gpu.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"

namespace zuvo {
namespace {

using Clock = std::chrono::steady_clock;

// After a stall the game goes on from where it was, and does not leap ahead of the child.
constexpr Seconds longestStep = 0.25;

// In the background, a signal is noticed this late at the most.
constexpr int backgroundNapMilliseconds = 250;

std::atomic<bool> quitRequested = false;

// Keeps the loop at the frame rate, with or without vertical sync.
class Pace {
public:
    Seconds sinceLastFrame() {
        const auto previous = std::exchange(last_, Clock::now());
        return std::min(std::chrono::duration<Seconds>(last_ - previous).count(), longestStep);
    }

    void sleepUntilNextFrame() {
        constexpr auto interval =
            std::chrono::round<Clock::duration>(std::chrono::duration<Seconds>(frame::interval));
        due_ = std::max(due_ + interval, Clock::now());
        std::this_thread::sleep_until(due_);
    }

private:
    Clock::time_point last_ = Clock::now();
    Clock::time_point due_ = last_;
};

Size sizeOf(SDL_Window* window, void (*measure)(SDL_Window*, int*, int*)) {
    int width = 0;
    int height = 0;
    measure(window, &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

// Nothing for an event that says neither.
std::optional<bool> meansBackground(const SDL_Event& event) {
    if (event.type == SDL_APP_WILLENTERBACKGROUND) return true;
    if (event.type == SDL_APP_DIDENTERFOREGROUND) return false;
    if (event.type != SDL_WINDOWEVENT) return {};
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return true;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return false;
        default: return {};
    }
}

}  // namespace

Window::Window(const std::string& title) : gpu_(Gpu::openWindow(title)) {
    if (!gpu_) return;
    // The click that brings the window forward counts too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    setVerticalSync(true);
    setTyping(false);
}

Window::~Window() {
    if (!gpu_) return;
    // SDL starts and stops its parts without a lock, and the sound's thread may be opening its device just
    // now.
    audio::close();
    Gpu::close();
}

void Window::handleEvents(Application& application) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) requestQuit();
        if (const auto background = meansBackground(event)) setInBackground(application, *background);
        if (!inBackground_) passToInput(event, sizeOf(gpu_->window(), SDL_GetWindowSize));
    }
    setTyping(input::keyboardInUse());
}

void Window::setInBackground(Application& application, bool inBackground) {
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    inBackground ? sendToBackground(application) : application.enterForeground();
}

void Window::setTyping(bool typing) {
    if (std::exchange(typing_, typing) == typing) return;
    typing ? SDL_StartTextInput() : SDL_StopTextInput();
    // Or letters typed in the same frame as the click on a field would be lost.
    SDL_EventState(SDL_TEXTINPUT, SDL_ENABLE);
}

// Opening a screen reads data lists and decodes pictures, and the heap would stay that large for good. The
// memory goes back once the screen has settled: any sooner, and it would only be asked for again.
void Window::tidyUpForNewScene() {
    if (!drawnScene_.expired() || !director::runningScene()) return;
    drawnScene_ = director::runningScene()->lifetime();
    director::runningScene()->after(1.0, [] { malloc_trim(0); });
}

void Window::drawFrame() {
    tidyUpForNewScene();
    {
        Renderer renderer(*gpu_,
                          {.pixels = sizeOf(gpu_->window(), SDL_GL_GetDrawableSize), .units = frame::size});
        renderer.clear(colours::black);
        director::draw(renderer);
    }
    SDL_GL_SwapWindow(gpu_->window());
}

void Window::setVerticalSync(bool on) {
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::finishDrawing() {
    glFinish();
}

int runInWindow(Application& application, const std::string& title) {
    quitRequested = false;
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { requestQuit(); });
    Window window(title);
    if (!window.isOpen()) return EXIT_FAILURE;

    application.launch();
    for (Pace pace; !quitRequested;) {
        window.handleEvents(application);
        if (window.inBackground()) {
            SDL_WaitEventTimeout(nullptr, backgroundNapMilliseconds);
            pace = {};
            continue;
        }
        director::step(pace.sinceLastFrame());
        window.drawFrame();
        pace.sleepUntilNextFrame();
    }
    return EXIT_SUCCESS;
}

void requestQuit() {
    quitRequested = true;
}

}  // namespace zuvo
