#include "app/shared_state/safe_name.h"

#include <fmt/core.h>

namespace zuvo {

std::string safeName(std::string_view text) {
    // A file name has 255 bytes, and ours carry a prefix and one or two endings.
    constexpr std::size_t longest = 180;
    constexpr std::size_t longestCharacter = 4;

    std::string name;
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        const bool insideCharacter = (byte & 0xC0) == 0x80;
        if (name.size() >= longest + (insideCharacter ? longestCharacter : 0)) break;
        const bool unsafe = byte < 0x20 || byte == 0x7F || letter == '/' || letter == '\\' || letter == '"';
        name += unsafe ? fmt::format("%{:02X}", byte) : std::string(1, letter);
    }
    return name;
}

}  // namespace zuvo
