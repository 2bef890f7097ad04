// How the child's companion arrives: it flies across the sky, and then drops to its place and looks about.
#pragma once

#include "engine/skeleton/skeleton.h"

namespace zuvo {

// Three seconds' flight from where the character is to `end`, and then `arrived`.
void flyAcross(Skeleton& character, Vec2 end, Action arrived);

// A second's drop to `ground`, with "Idle_Land" and "All_Around". A negative x scale faces left. The caller
// may queue what follows: `land(boy, {946, 1}, {0.4, 0.4}).then("Idle")`.
Skeleton& land(Skeleton& character, Vec2 ground, Vec2 scale);

}  // namespace zuvo
