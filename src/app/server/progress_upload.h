// Sends the child's progress file to the school's server.
#pragma once

#include "engine/net/net.h"

namespace zuvo::server {

// Fetches the server's copy of the progress, merges it into the device's file and uploads the result, so
// that the server ends with the plays of every device. A failed fetch sends nothing: the plays wait on the
// device for the next exchange, as after a failed upload. A damaged file is never sent. One exchange runs at
// a time, also among the windows of the app on one folder; one asked for meanwhile follows it. The exchange
// runs to its end without the owner, who is told, if still there, whether the upload went through.
void synchroniseProgress(net::Owner owner, std::function<void(bool uploaded)> onDone);

}  // namespace zuvo::server
