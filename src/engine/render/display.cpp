#include "engine/render/display.h"

#include <SDL.h>

#include "engine/base/log.h"

namespace zuvo {

bool startVideoOnDisplay() {
    // Or a program with no event loop could not be interrupted.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Left to itself, SDL ends up with a driver that shows nothing. SDL_VIDEODRIVER still wins over this
    // list.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    log::error("No window can be opened: this app needs a display ({}).", SDL_GetError());
    return false;
}

}  // namespace zuvo
