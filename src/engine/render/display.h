// The display that windows show on.
#pragma once

namespace zuvo {

// Starts SDL's video on the display: X11, Wayland where the session has it, or the console. Where there is
// none, it logs the one sentence that says so and returns false. Each start that succeeds is ended by
// SDL_QuitSubSystem(SDL_INIT_VIDEO).
bool startVideoOnDisplay();

}  // namespace zuvo
