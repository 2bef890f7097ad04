/*
 * Runs the app in a real SDL window under the offscreen driver, so no display is needed. The
 * fixture is also the application: `runInWindow` calls back its `launch`, which hands over to the
 * test's `atLaunch`, and from there SDL events are queued for the loop to take. A run lasts until
 * `requestQuit` or a signal ends it, and what it heard or showed is compared afterwards.
 */
#include "engine/host/window.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <csignal>
#include <cstring>
#include <thread>

#include "engine/host/application.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"

namespace zuvo {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::StartsWith;

class RealWindow : public EngineTest, public Application {
protected:
    // SDL reads this variable when its video starts, so it has to be set before a window is
    // opened. The destructor removes it again, so that it does not reach later tests in the same
    // process.
    RealWindow() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
    ~RealWindow() override { unsetenv("SDL_VIDEODRIVER"); }

    void launch() override { atLaunch(); }
    void enterBackground() override { heard.emplace_back("background"); }
    void enterForeground() override { heard.emplace_back("foreground"); }

    // SDL copies the event into its queue, so a temporary built at the call is enough.
    static void send(SDL_Event event) { SDL_PushEvent(&event); }

    std::function<void()> atLaunch;
    std::vector<std::string> heard;
};

// The window that the app opened, drawn through the GL or on the CPU.
SDL_Window* openedWindow() {
    // With the GL the window is the one current on this thread. On the CPU there is none, so the
    // low window ids are tried in turn.
    if (SDL_Window* window = SDL_GL_GetCurrentWindow()) return window;
    for (Uint32 id = 1; id < 64; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    }
    return nullptr;
}

// The window is 512 x 192 for a frame of 1024 x 768, and the frame's y runs upwards. The mouse at
// (100, 48) becomes x = 100 * 2 = 200 and y = 768 - 48 * 4 = 576; the finger at (0.25, 0.75)
// becomes x = 256 and y = 768 * 0.25 = 192.
TEST_F(RealWindow, HearsEachTouchOnceInTheFramesCoordinatesDrawnEitherWay) {
    for (const Drawing drawing : {Drawing::gl, Drawing::cpu}) {
        std::vector<Vec2> touches;
        heard.clear();
        layer().listen({.began = [&](const Touch& touch) { touches.push_back(touch.point); }});
        layer().onBackKey([this] { heard.emplace_back("back"); });
        atLaunch = [] {
            SDL_SetWindowSize(openedWindow(), 512, 192);
            // SDL can also report a finger as a mouse, marked `SDL_TOUCH_MOUSEID`. Those presses
            // must be dropped, or a touch would count twice; hence two touches are expected from
            // three presses.
            for (const Uint32 mouse : {0U, SDL_TOUCH_MOUSEID}) {
                for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
                    send({.button = {
                              .type = type, .which = mouse, .button = SDL_BUTTON_LEFT, .x = 100, .y = 48}});
                }
            }
            send({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .x = 0.25, .y = 0.75}});
            send({.tfinger = {.type = SDL_FINGERUP, .touchId = 1, .x = 0.25, .y = 0.75}});
            send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
        };
        layer().after(0.05, requestQuit);
        EXPECT_EQ(runInWindow(*this, "Test", drawing), 0);
        EXPECT_THAT(touches, ElementsAre(Vec2(200, 576), Vec2(256, 192)));
        EXPECT_THAT(heard, ElementsAre("back"));
    }
}

TEST_F(RealWindow, MinimisedItStandsStillUntilASignalEndsIt) {
    layer().everyFrame([this] { heard.emplace_back("frame"); });
    // Declared outside the lambda because a `jthread` joins when destroyed: as a local of
    // `atLaunch` it would hold up the launch until the signal had been raised.
    std::jthread signaller;
    atLaunch = [&] {
        // The first restore finds the app in the foreground already and must not be reported. The
        // other three changes are, and as the last leaves the window minimised, no "frame" may
        // appear among them.
        for (const Uint8 change : {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MINIMIZED,
                                   SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MINIMIZED}) {
            send({.window = {.type = SDL_WINDOWEVENT, .event = change}});
        }
        signaller = std::jthread([] {
            SDL_Delay(100);
            std::raise(SIGTERM);
        });
    };
    EXPECT_EQ(runInWindow(*this, "Test"), 0);
    EXPECT_THAT(heard, ElementsAre("background", "foreground", "background"));
}

// Drawn on the CPU, a picture needs only its pixels in memory: no GL opens to prepare the next scene's.
TEST_F(RealWindow, DrawnOnTheCpuItPreparesANewScenesPicturesWithoutTheGl) {
    writePicture("next.png", 300, 200, colours::green);
    // Starts as true, so the test also fails if the new scene's timer never runs.
    bool glOpened = true;
    atLaunch = [&] {
        auto next = makeScene<Layer>();
        next->screen().add<Sprite>("next.png").at({512, 384});
        next->screen().after(0.05, [&] {
            glOpened = SDL_GL_GetCurrentContext() != nullptr;
            requestQuit();
        });
        director::replaceScene(std::move(next));
    };
    EXPECT_EQ(runInWindow(*this, "Test", Drawing::cpu), 0);
    EXPECT_FALSE(glOpened);
    EXPECT_THAT(complaints, ElementsAre());
}

// The window holds what was drawn in its own layout of pixels, whichever that is.
TEST_F(RealWindow, DrawnOnTheCpuTheWindowShowsTheColoursDrawn) {
    // Warm above and cold below, and a white corner: a picture of one colour, or of rows of one colour
    // each, would be drawn as fills.
    Image picture{200, 200};
    for (int y = 0; y < picture.height; ++y) {
        const Colour colour = y < 100 ? Colour{200, 100, 50} : Colour{20, 60, 220};
        picture.pixels.insert(picture.pixels.end(), static_cast<std::size_t>(picture.width), colour);
    }
    picture.pixels.front() = colours::white;
    ASSERT_TRUE(picture.savePng(assets.path() / "warm_and_cold.png"));
    // Both pictures are 200 high and shifted by 50 in opposite directions, so that row 384 runs
    // through the middle of the warm half of one and the cold half of the other. Between them, at
    // x = 512, nothing is drawn.
    layer().add<Sprite>("warm_and_cold.png").at({256, 384 - 50});  // its warm half across the middle
    layer().add<Sprite>("warm_and_cold.png").at({768, 384 + 50});  // its cold half
    std::vector<Colour> shown;
    layer().after(0.1, [&] {
        SDL_Surface* surface = SDL_GetWindowSurface(openedWindow());
        ASSERT_NE(surface, nullptr);
        for (const int x : {256, 768, 512}) {
            // Cleared first, because a format with fewer than four bytes a pixel fills only part
            // of it.
            Uint32 pixel = 0;
            // Rows lie `pitch` bytes apart, which may be more than their pixels take up.
            // `SDL_GetRGB` then undoes whatever order of channels the surface has.
            std::memcpy(&pixel,
                        static_cast<const std::uint8_t*>(surface->pixels) + 384 * surface->pitch +
                            x * surface->format->BytesPerPixel,
                        surface->format->BytesPerPixel);
            Colour colour;
            SDL_GetRGB(pixel, surface->format, &colour.red, &colour.green, &colour.blue);
            shown.push_back(colour);
        }
        requestQuit();
    });
    // `launch` calls this unconditionally, and calling an empty `std::function` throws.
    atLaunch = [] {};
    EXPECT_EQ(runInWindow(*this, "Test", Drawing::cpu), 0);
    EXPECT_THAT(shown, ElementsAre(Colour{200, 100, 50}, Colour{20, 60, 220}, colours::black));
}

// Whichever way it would draw, and before anything opens, in the words of the README.
TEST_F(RealWindow, WithoutADisplayItSaysSoAndFails) {
    setenv("SDL_VIDEODRIVER", "none", 1);
    // The app must not even be launched.
    atLaunch = [] { FAIL(); };
    for (const Drawing drawing : {Drawing::automatic, Drawing::gl, Drawing::cpu}) {
        EXPECT_NE(runInWindow(*this, "Test", drawing), 0);
    }
    EXPECT_FALSE(canShowWindows());
    EXPECT_THAT(complaints, Each(StartsWith("No window can be opened: this app needs a display (")));
    // One from each of the three runs and one from `canShowWindows`. The count matters, since
    // `Each` also accepts an empty list.
    EXPECT_EQ(complaints.size(), 4);
}

}  // namespace
}  // namespace zuvo
