// Turns the window's mouse, touch and key events into the engine's input.
#pragma once

#include "engine/base/geometry.h"

union SDL_Event;

namespace zuvo {

// `window` is the window's size in the units of its mouse events.
void passToInput(const SDL_Event& event, Size window);

}  // namespace zuvo
