// The app in a real window: resizable, with the frame stretched over it, at 60 frames a second.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/frame_painter.h"

struct SDL_Window;

namespace zuvo {

class Application;
class Gpu;
class WindowSurface;

// How the window's frames are drawn: through OpenGL ES, or composited on the CPU, which costs much less
// where the GL is itself a software rasteriser. Automatic takes the CPU where the GL's renderer is one.
enum class Drawing { automatic, gl, cpu };

// Launches the application and runs it until the window is closed, `requestQuit` is called, or SIGINT or
// SIGTERM arrives. A `Runtime` must exist. The result is the exit status: not 0 when no window can be opened.
int runInWindow(Application& application, const std::string& title, Drawing drawing = Drawing::automatic);
void requestQuit();

// Whether there is a display to open a window on; when there is none, a log line has said so.
bool canShowWindows();

// The window without the loop, so that a benchmark can time single frames. There is one at a time.
class Window {
public:
    explicit Window(const std::string& title, Drawing drawing = Drawing::automatic);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();  // the sound ends with it

    // When it is not, a log line has said why, and nothing else may be called.
    bool isOpen() const { return gpu_ != nullptr || surface_ != nullptr; }

    // Whether it draws on the CPU.
    bool drawsOnCpu() const { return surface_ != nullptr; }

    // Passes on all that has happened since the last call.
    void handleEvents(Application& application);
    bool inBackground() const { return inBackground_; }

    // Draws what has changed of what the director shows, and puts it on the display. False when nothing
    // has changed: then nothing was drawn or shown.
    bool drawFrame();

    // Does what waits for a moment between two frames: the loop calls it when the next frame is not due for a
    // while yet.
    void useSpareTime();

    // Runs frames until the window is closed, `requestQuit` is called or `keepGoing` says no. Between
    // frames it sleeps while the scene rests, until its next timer or the next event.
    void run(
        Application& application, const std::function<bool()>& keepGoing = [] { return true; });

    // How the window's picture is kept between frames: found out when it opens, and set by a benchmark.
    FramePainter::Keeping keeping() const { return painter_.keeping(); }
    void setKeeping(FramePainter::Keeping keeping) { painter_ = FramePainter(keeping); }

    // For comparison: every frame drawn whole, and no sleep between frames but to keep the rate.
    void drawEveryFrameWhole(bool always) { everyFrameWhole_ = always; }
    long framesShown() const { return framesShown_; }
    double sharesDrawn() const { return sharesDrawn_; }  // of a frame, summed over the frames shown

    // For timing: no waiting for the display's next refresh, and waiting until all that was drawn is done.
    void setVerticalSync(bool on);
    void finishDrawing();

private:
    void setInBackground(Application& application, bool inBackground);
    void setTyping(bool typing);
    void tidyUpForNewScene();
    void openForDrawing(const std::string& title, Drawing drawing);
    SDL_Window* sdlWindow() const;

    Gpu* gpu_ = nullptr;
    std::unique_ptr<WindowSurface> surface_;
    FramePainter painter_{FramePainter::Keeping::nothing};
    std::weak_ptr<const void> drawnScene_;
    bool inBackground_ = false;
    bool everyFrameWhole_ = false;
    long framesShown_ = 0;
    double sharesDrawn_ = 0;
    bool typing_ = true;  // as SDL starts on a desktop
};

}  // namespace zuvo
