/*
 * Sorts SDL events by type and hands each kind to the matching input call, with positions turned
 * from window units, measured from the top left, into frame units, measured from the bottom left.
 * The mouse and a touch screen both arrive as fingers, and the copies that SDL makes of one as the
 * other are dropped, so that nothing counts twice.
 */
#include "engine/host/window_input.h"

#include <SDL.h>

#include "engine/input/input.h"

namespace zuvo {
namespace {

constexpr long mouseFinger = -1;  // no touch screen numbers a finger so

// In a window 200 high, y = 50 lands at three quarters of the frame's height.
Vec2 framePoint(Vec2 fromTopLeft, Size area) {
    return {fromTopLeft.x * frame::width / area.width,
            frame::height - fromTopLeft.y * frame::height / area.height};
}

void passButton(const SDL_MouseButtonEvent& event, Size window) {
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    const auto pass = event.type == SDL_MOUSEBUTTONDOWN ? input::fingerDown : input::fingerUp;
    pass(framePoint({event.x, event.y}, window), mouseFinger);
}

void passMotion(const SDL_MouseMotionEvent& event, Size window) {
    if (event.which != SDL_TOUCH_MOUSEID)
        input::fingerMoved(framePoint({event.x, event.y}, window), mouseFinger);
}

// Fingers on a touch pad steer the mouse, and are no touches of their own.
void passFinger(const SDL_TouchFingerEvent& event, void (*pass)(Vec2, long)) {
    // Device types above direct are touch pads; an invalid one lies below and passes.
    if (event.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT)
        return;
    // SDL gives finger positions as fractions of the window, so the area is 1 by 1.
    pass(framePoint({event.x, event.y}, {1, 1}), static_cast<long>(event.fingerId));
}

void passWheel(const SDL_MouseWheelEvent& event, Size window) {
    input::wheel(framePoint({event.mouseX, event.mouseY}, window), {event.preciseX, event.preciseY});
}

void passKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    // Ahead of the repeat test, so that a held key goes on erasing; the other keys act once a
    // press.
    if (key == SDLK_BACKSPACE) input::backspace();
    if (event.repeat) return;
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) input::enter();
    if (key == SDLK_TAB) input::tab((event.keysym.mod & KMOD_SHIFT) != 0);
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) input::back();
}

}  // namespace

void passToInput(const SDL_Event& event, Size window) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return passButton(event.button, window);
        case SDL_MOUSEMOTION: return passMotion(event.motion, window);
        case SDL_MOUSEWHEEL: return passWheel(event.wheel, window);
        case SDL_FINGERDOWN: return passFinger(event.tfinger, input::fingerDown);
        case SDL_FINGERMOTION: return passFinger(event.tfinger, input::fingerMoved);
        case SDL_FINGERUP: return passFinger(event.tfinger, input::fingerUp);
        case SDL_KEYDOWN: return passKey(event.key);
        case SDL_TEXTINPUT: return input::text(event.text.text);
        default: return;
    }
}

}  // namespace zuvo
