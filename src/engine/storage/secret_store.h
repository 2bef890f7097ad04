// Turns a secret into a text that is safe to store, and back. The key is held by the desktop's keyring
// or, where there is none, by a file in the writable directory that only the user can read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zuvo::secret_store {

// Off until the app switches it on, so that tests and tools never touch the user's keyring.
// A keyring that does not answer within two seconds counts as absent.
void useKeyring(bool on);

// Printable text, different each time. Empty when no key can be kept.
std::string protect(std::string_view secret);

// Nothing when the text was not made by `protect`, was altered, or its key is gone.
std::optional<std::string> reveal(std::string_view protectedText);

}  // namespace zuvo::secret_store
