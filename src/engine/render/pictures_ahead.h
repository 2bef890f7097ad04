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

// Prepares first, here too, the pictures that the scene's first frame will draw, and returns when they are
// ready. The others go on being prepared by the thread, in the order asked, while the scene plays: a
// picture that it shows later, as a new question's or the star screen's, is then ready too.
void awaitFirstFrameOf(Node& scene);

// Puts on the GPU the pictures that the scene's first frame will draw, before it is shown: as the window's
// first frame would, but drawing nothing.
void upload(Node& scene);

// Lets go of what was prepared for pictures that are no longer wanted, as those of a scene that is gone.
void letGoUnwanted();

}  // namespace zuvo::picturesAhead
