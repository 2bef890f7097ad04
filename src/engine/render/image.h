// Pixels in memory, and the PNG and JPEG files that they come from.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/colour.h"
#include "engine/base/geometry.h"

namespace zuvo {

// Rows from the top, alpha not premultiplied.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;

    Colour at(int x, int y) const { return pixels.at(static_cast<std::size_t>(y * width + x)); }

    // A relative path is taken from the writable directory. A failure is logged.
    bool savePng(const std::filesystem::path& path) const;
};

// The size of a PNG or JPEG file without decoding it. Nothing for other bytes, or for a file that is cut
// short.
std::optional<Size> measurePicture(std::string_view bytes);

// Nothing when the file is damaged. Measure first: this allocates whatever the file claims to need.
std::optional<Image> decodePicture(std::string_view bytes);

// Pixels that something else owns, laid out as an image's.
struct PixelView {
    int width = 0;
    int height = 0;
    std::span<Colour> pixels;
};

// The same without a copy, which costs as much as the decoding: it lends the decoder's own pixels to `use`.
bool decodePicture(std::string_view bytes, const std::function<void(PixelView)>& use);

// The same into pixels that `reserve` gives for the picture's size.
std::optional<PixelView> decodePictureInto(
    std::string_view bytes, const std::function<std::span<Colour>(std::size_t count)>& reserve);

}  // namespace zuvo
