// The three files that a login fetches into the writable directory. The caller adds what follows their
// success and their failure.
#pragma once

#include "engine/net/net.h"

namespace zuvo::server {

// The server's copy of the progress file. Only a sound one is taken, and it is merged into the device's
// file rather than put in its place: a server that missed an upload cannot lower the child's progress. A
// server that holds no copy, as for a new child, holds an empty one, and that counts as a success.
net::Download progressDownload();

// These two note where the picture will be, and delete the one that is there: it may be the photo of another
// child with the same first name.
net::Download prepareLogoDownload();
net::Download preparePhotoDownload();

}  // namespace zuvo::server
