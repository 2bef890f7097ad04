// A child tracing shapes: it follows one open path through its checkpoints, or strays as each class counts.
#pragma once

#include "activities/shape_tracing/shape_tracing.h"
#include "support/harness/harness.h"

namespace zuvo {

// The first path still open, or -1.
int openPath(const Harness& app);

// Finger down on the path's start, along its checkpoints in moves of `stride`, and up at its end.
void tracePath(Harness& app, int path, float stride);

}  // namespace zuvo
