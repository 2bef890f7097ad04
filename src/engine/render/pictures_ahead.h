// Pictures prepared on a thread of their own as soon as a screen asks for them, so that they are ready
// when it first draws them: a new scene then appears without a stall. A window turns it on; elsewhere each
// picture is prepared when it is first drawn.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/prepared_picture.h"

namespace zuvo {
class Node;
}

namespace zuvo::picturesAhead {

struct Request;

// Turning it off ends the thread.
void setEnabled(bool on);
bool enabled();

// Queues the file's bytes. Nothing when it is off.
std::shared_ptr<Request> request(std::string bytes);

// The picture, prepared: at once if it is ready, after a wait while the thread prepares it, or here and now
// if it has not begun. Nothing when the file is damaged, or what was prepared has been let go: then it is
// the caller's to prepare. Each request is taken once.
std::optional<PreparedPicture> take(Request& request);

// Whether nothing waits to be prepared, or as much is held as may be.
bool ready();

// Prepares here too, until it is ready.
void finish();

// Lets only the pictures that the scene's first frame will draw be prepared ahead, first come first: those
// that wait for their turn and are not among them wait until they are drawn.
void awaitFirstFrameOf(Node& scene);

// Puts on the GPU the pictures that the scene's first frame will draw, before it is shown: as the window's
// first frame would, but drawing nothing.
void upload(Node& scene);

// A frame of the running scene has passed. What was prepared for it and not drawn in two frames is let go:
// a picture that is not drawn has no need of its pixels yet.
void frameShown();

}  // namespace zuvo::picturesAhead
