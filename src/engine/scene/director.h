// Keeps the running scene, and takes it through each frame.
#pragma once

#include "engine/scene/scene.h"

namespace zuvo::director {

// The change waits for the end of the frame; of two in one frame the later wins. With a `fade`, the new
// scene runs at once, while the picture passes from the old one through black. In a window, the pictures of
// the new scene's first frame are made ready first (`picturesAhead`).
void replaceScene(ScenePtr scene, Seconds fade = 0);

// Makes the requested change now. Only between frames.
void changeScene();

Scene* runningScene();

// The scene that replaces the running one at the end of this frame, if one was asked for.
Scene* requestedScene();

// Above every scene, and outlives them all. While it has children, they alone take touches, whatever the
// global input switch says.
Node& overlay();

// One frame, after its input: replies, actions, timers, updates, removals, a requested scene change.
void step(Seconds elapsed);

void draw(Renderer& renderer);

// How long nothing needs a frame, in the window's time: 0 while anything moves, a reply is awaited or the
// picture fades, else the time until the next timer, and `Node::noTimerDue` when none waits.
Seconds rest();

// Slows or hastens the game's time for everything at once: actions, timers, skeletons and particles. A
// scene change sets it back to 1, so that no screen inherits another's slow motion.
void setTimeScale(float factor);
float timeScale();

// In the background no time passes.
void setPaused(bool paused);
bool paused();

// Ends the running scene and everything that waits.
void reset();

}  // namespace zuvo::director
