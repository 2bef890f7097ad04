// Pixels on their way to the GPU. A picture's size is known at once; decoding waits until it is first drawn,
// so nothing here needs a window before then.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/colour.h"
#include "engine/base/geometry.h"

namespace zuvo {

// Pixels in memory: rows from the top, alpha not premultiplied.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;

    Colour at(int x, int y) const { return pixels.at(static_cast<std::size_t>(y * width + x)); }
    bool savePng(const std::filesystem::path& path) const;
};

class Texture {
public:
    // From the cache, or from the file. One that cannot be loaded has size 0 and draws nothing.
    static std::shared_ptr<Texture> load(const std::string& file);
    static std::shared_ptr<Texture> of(Image image);

    // Empties the cache. A node keeps the texture that it uses.
    static void purgeCache();

    Size size() const;
};

}  // namespace zuvo
