// Pixels in memory, and the PNG and JPEG files that they come from.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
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

// A small file can claim any size; a picture of more pixels than this, which takes 64 MB, is refused.
constexpr float mostPicturePixels = 4096 * 4096;

// The size of a PNG or JPEG file without decoding it. Nothing for other bytes, or for a file that is cut
// short.
std::optional<Size> measurePicture(std::string_view bytes);

// Nothing when the file is damaged. Measure first: this allocates whatever the file claims to need.
std::optional<Image> decodePicture(std::string_view bytes);

// A picture larger than `room`, made as small as fits into it with its proportions, each pixel the average
// of those that it covers, as a PNG. Other bytes come back as they are: a picture that fits, anything
// that is no picture, and one that is damaged or too large to decode, which is then refused where it is
// drawn.
std::string pictureFittedInto(std::string bytes, Size room);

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
