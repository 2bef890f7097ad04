// The installed version as the server compares it: the number that its text begins with, in single precision.
#pragma once

namespace zuvo {

// Asks the host, and stores the answer as "DeviceVersionCode".
float recordInstalledVersion();

}  // namespace zuvo
