// The app's one entry in the desktop's keyring. The keyring may be absent, locked or stuck, so it is
// asked on a thread of its own and nobody waits for it longer than two seconds.
#pragma once

#include <optional>
#include <string>

namespace zuvo::keyring {

// The entry's text. When there is none yet and `offer` is not empty, the offer is stored and given back.
std::optional<std::string> fetch(const std::string& offer);

}  // namespace zuvo::keyring
