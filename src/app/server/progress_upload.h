// Sends the child's progress file to the school's server.
#pragma once

#include "engine/net/net.h"

namespace zuvo::server {

// A damaged file is never sent, nor one that has not taken in the server's copy, whose records it would
// replace: the reply is then `net::noReply`, at once.
void uploadProgress(net::Owner owner, std::function<void(const net::Reply&)> onReply);

}  // namespace zuvo::server
