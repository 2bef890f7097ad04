// Where a data list names a picture, "LABEL" and a word may stand for that word in writing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zuvo {

// The word, or nothing when the name is that of a picture.
inline std::optional<std::string> writtenWord(const std::string& name) {
    constexpr std::string_view marker = "LABEL";
    if (!name.starts_with(marker)) return {};
    return name.substr(marker.size());
}

}  // namespace zuvo
