// A few threads that share work which splits into independent pieces, such as the rows of a frame.
#pragma once

#include <functional>

namespace zuvo::parallel {

// How many pieces run at once: this thread's and the helpers', at most four.
int width();

// Runs `piece(0)` to `piece(count - 1)`, on this thread and the helpers, and returns when all are done. The
// pieces must not touch what another piece touches; `piece` must not throw.
void forEach(int count, const std::function<void(int)>& piece);

}  // namespace zuvo::parallel
