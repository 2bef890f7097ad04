// Makes a text from the server fit to stand inside a file name, or between the quotes of a header.
#pragma once

#include <string>
#include <string_view>

namespace zuvo {

// Slashes, quotes and control characters are percent-encoded, and an overlong text is cut. Ordinary names,
// with spaces or in any script, stay as they are.
std::string safeName(std::string_view text);

}  // namespace zuvo
