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
#include <string>
#include <thread>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/host/application.h"
#include "engine/host/runtime.h"
#include "engine/host/window_input.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/render/drawing_way.h"
#include "engine/render/gpu.h"
#include "engine/render/pictures_ahead.h"
#include "engine/render/renderer.h"
#include "engine/render/window_surface.h"
#include "engine/scene/director.h"

namespace zuvo {
namespace {

using Clock = std::chrono::steady_clock;

// After a stall the game goes on from where it was, and does not leap ahead of the child.
constexpr Seconds longestStep = 0.25;

// In the background, a signal is noticed this late at the most.
constexpr int backgroundNapMilliseconds = 250;

std::atomic<bool> quitRequested = false;

// The software rasteriser starts a thread for each core. Each frame then costs them all a wake-up, which
// outweighs what they gain on the small parts that are drawn again. Four draw a whole frame in play in about
// two thirds of the time that two take, for a point or two of a core more on a screen at rest; a machine
// with fewer cores keeps one for each. Other drivers ignore this.
constexpr int softwareRasteriserThreads = 4;

// Giving the heap's free memory back took 3.5 ms in the median and 7 ms at the most, on a busy machine.
constexpr Seconds longestTidyUp = 0.008;

// Set once a new scene has settled, and cleared when its memory has gone back.
bool heapToTidy = false;

// Keeps the loop at the frame rate, with or without vertical sync, and lets it sleep while nothing is due.
class Pace {
public:
    Seconds sinceLastFrame() {
        const auto previous = std::exchange(last_, Clock::now());
        const Seconds allowed = std::exchange(allowance_, longestStep);
        return std::min(std::chrono::duration<Seconds>(last_ - previous).count(), allowed);
    }

    void startAfresh() { last_ = Clock::now(); }

    // `rest` is how long the scene can wait before its next timer.
    void sleepUntilNextFrame(Seconds rest) {
        due_ = std::max(due_ + interval, Clock::now());
        if (rest <= frame::interval) return std::this_thread::sleep_until(due_);

        // An event ends the wait early; a resting scene's clock goes on by the time that passed.
        const Seconds waiting = std::min(rest, longestWait);
        const auto wake =
            last_ + std::chrono::round<Clock::duration>(std::chrono::duration<Seconds>(waiting));
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(wake - Clock::now()).count();
        if (left > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(left));
        allowance_ = longestStep + waiting;
        due_ = Clock::now();
    }

    // Until the next frame is due, at the least.
    Seconds timeToSpare() const {
        return std::chrono::duration<Seconds>(due_ + interval - Clock::now()).count();
    }

private:
    static constexpr auto interval =
        std::chrono::round<Clock::duration>(std::chrono::duration<Seconds>(frame::interval));

    // A quit that a signal asked for, or the end that the caller's `keepGoing` sets, is noticed this late at
    // the most; waking costs a step and no frame.
    static constexpr Seconds longestWait = 0.5;

    Clock::time_point last_ = Clock::now();
    Clock::time_point due_ = last_;
    Seconds allowance_ = longestStep;
};

Gpu* openWindow(const std::string& title) {
    const int threads = std::clamp(SDL_GetCPUCount(), 1, softwareRasteriserThreads);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);  // a user's own choice stands
    return Gpu::openWindow(title);
}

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

// In bytes: a picture of 128 x 128 pixels.
constexpr int largestBlockInTheHeap = 256 << 10;

}  // namespace

bool canShowWindows() {
    if (!startVideoOnDisplay()) return false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

// The GL's renderer names itself once it is open: where it is a software rasteriser, the window opens again
// without it. Where the machine has no graphics device, it can be nothing else, and is not opened at all.
void Window::openForDrawing(const std::string& title, Drawing drawing) {
    useDrawingWay(DrawingWay::gl);
    std::string glRenderer;
    const bool noDevice = drawing == Drawing::automatic && !hasGraphicsDevice();
    if (drawing != Drawing::cpu && !noDevice) {
        gpu_ = openWindow(title);
        if (!gpu_) return;
        glRenderer = gpu_->renderer();
        if (drawing == Drawing::gl || !isSoftwareRasteriser(glRenderer)) return;
        Gpu::close();
        gpu_ = nullptr;
    }
    Gpu::close();  // and the video with it, so that it starts again for this window
    surface_ = WindowSurface::open(title);
    if (!surface_) return;
    useDrawingWay(DrawingWay::cpu);
    if (noDevice) {
        log::debug(
            "Drawing on the CPU, since the machine has no graphics device and its GL could only be a "
            "software "
            "rasteriser; --renderer gl draws through it");
    } else if (glRenderer.empty()) {
        log::debug("Drawing on the CPU, as asked");
    } else {
        log::debug(
            "Drawing on the CPU, since the GL renderer, {}, is a software rasteriser; --renderer gl "
            "draws through it",
            glRenderer);
    }
}

SDL_Window* Window::sdlWindow() const {
    return gpu_ ? gpu_->window() : surface_->window();
}

Window::Window(const std::string& title, Drawing drawing) {
    openForDrawing(title, drawing);
    if (!isOpen()) return;
    // Pictures, decoded or on the GPU, get pages of their own, which go back to the system when they are
    // freed. Left to itself, the C library raises that bound to the size of each such block that is freed,
    // and the pictures that come later, decoded in play by another thread, then stay in its heaps.
    mallopt(M_MMAP_THRESHOLD, largestBlockInTheHeap);
    picturesAhead::setEnabled(true);  // a window draws every frame, and every picture that a scene asks for
    painter_.explainDamage(std::getenv("PELVONI_EXPLAIN_DAMAGE") != nullptr);
    // The click that brings the window forward counts too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    setTyping(false);
    if (!gpu_) return;
    // Showing parts of a buffer that stays as drawn costs least; a buffer of our own, copied whole to the
    // window each frame, costs a full frame of texture reads.
    const bool aged = gpu_->bufferAge().has_value();
    const auto keeping = gpu_->showsParts() ? FramePainter::Keeping::backBuffer
                         : aged             ? FramePainter::Keeping::age
                                            : FramePainter::Keeping::ownBuffer;
    painter_ = FramePainter(keeping);
    painter_.explainDamage(std::getenv("PELVONI_EXPLAIN_DAMAGE") != nullptr);
    log::debug("Drawing through the GL renderer {}; the window {}", gpu_->renderer(),
               gpu_->showsParts() ? "shows the parts that changed"
               : aged             ? "tells its buffer's age"
                                  : "is drawn from a buffer of our own");
    setVerticalSync(true);
}

Window::~Window() {
    if (!isOpen()) return;
    picturesAhead::setEnabled(false);
    // SDL starts and stops its parts without a lock, and the sound's thread may be opening its device just
    // now.
    audio::close();
    if (gpu_) Gpu::close();
    surface_.reset();
    useDrawingWay(DrawingWay::gl);
}

void Window::handleEvents(Application& application) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) requestQuit();
        if (const auto background = meansBackground(event)) setInBackground(application, *background);
        if (!inBackground_) passToInput(event, sizeOf(sdlWindow(), SDL_GetWindowSize));
        // What the display kept of the window may be gone.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            painter_.forget();
            Node::changed();
        }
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
// memory goes back once the screen has settled: any sooner, and it would only be asked for again. It goes
// back between two frames, in time that the next one does not need.
void Window::tidyUpForNewScene() {
    if (!drawnScene_.expired() || !director::runningScene()) return;
    drawnScene_ = director::runningScene()->lifetime();
    director::runningScene()->after(1.0, [] { heapToTidy = true; });
}

void Window::useSpareTime() {
    if (std::exchange(heapToTidy, false)) malloc_trim(0);
}

bool Window::drawFrame() {
    tidyUpForNewScene();
    if (everyFrameWhole_) {
        painter_.forget();
        Node::changed();
    }
    const auto drawScene = [](Renderer& renderer) {
        renderer.clear(colours::black);
        director::draw(renderer);
    };
    if (surface_) {
        if (!painter_.paint(surface_->frame(), drawScene)) return false;
        surface_->show(painter_.lastDrawnPixels());
        ++framesShown_;
        sharesDrawn_ += painter_.lastDrawnShare();
        return true;
    }
    const bool drawn = painter_.paint(*gpu_, sizeOf(gpu_->window(), SDL_GL_GetDrawableSize),
                                      gpu_->bufferAge().value_or(0), drawScene);
    if (!drawn) return false;
    if (painter_.keeping() == FramePainter::Keeping::backBuffer) {
        gpu_->showParts(painter_.lastDrawnPixels());
    } else {
        SDL_GL_SwapWindow(gpu_->window());
    }
    ++framesShown_;
    sharesDrawn_ += painter_.lastDrawnShare();
    return true;
}

void Window::run(Application& application, const std::function<bool()>& keepGoing) {
    for (Pace pace; !quitRequested && keepGoing();) {
        handleEvents(application);
        if (inBackground()) {
            SDL_WaitEventTimeout(nullptr, backgroundNapMilliseconds);
            pace = {};
            continue;
        }
        const Scene* shown = director::runningScene();
        director::step(pace.sinceLastFrame());
        drawFrame();
        // A new scene's clock starts from its first frame, and does not leap by the time that it took to
        // come.
        if (director::runningScene() != shown) pace.startAfresh();
        if (pace.timeToSpare() >= longestTidyUp) useSpareTime();
        pace.sleepUntilNextFrame(everyFrameWhole_ ? 0 : director::rest());
    }
}

void Window::setVerticalSync(bool on) {
    if (gpu_) SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::finishDrawing() {
    if (gpu_) glFinish();
}

int runInWindow(Application& application, const std::string& title, Drawing drawing) {
    quitRequested = false;
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { requestQuit(); });
    Window window(title, drawing);
    if (!window.isOpen()) return EXIT_FAILURE;

    application.launch();
    window.run(application);
    return EXIT_SUCCESS;
}

void requestQuit() {
    quitRequested = true;
}

}  // namespace zuvo
