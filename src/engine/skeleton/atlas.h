// An atlas file: the name of one picture, and the named regions in it.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/geometry.h"

namespace zuvo {

struct Atlas {
    std::string picture;
    std::map<std::string, Rect, std::less<>> regions;  // in pixels from the picture's top left
};

// A missing or damaged file gives nothing, and one log line.
std::optional<Atlas> readAtlas(const std::string& file);

}  // namespace zuvo
