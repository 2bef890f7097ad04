// A picture made ready for the GPU: decoded, premultiplied and cut to the part that holds ink. Nothing here
// needs a window, so any thread may prepare one.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/image.h"

namespace zuvo {

// Pixels in memory of their own, which goes back to the system as soon as they are freed: a heap would keep
// the room of the largest picture that any thread ever decoded.
struct Unmap {
    std::size_t bytes = 0;
    void operator()(Colour* start) const;
};

class PixelBuffer {
public:
    PixelBuffer() = default;
    explicit PixelBuffer(std::size_t count);

    std::span<Colour> pixels() const { return {start_.get(), count_}; }
    std::size_t bytes() const { return count_ * sizeof(Colour); }

    // Gives the pages beyond the first `count` pixels back.
    void shrink(std::size_t count);

private:
    std::unique_ptr<Colour, Unmap> start_;
    std::size_t count_ = 0;
};

// Rows of a picture that are all of one colour, from the top.
struct Band {
    int firstRow = 0;
    int rows = 0;
    Colour colour;  // as the file gives it
};

struct PreparedPicture {
    Size size;    // the whole picture's
    Rect inked;   // from the top left; all outside it is transparent
    Rect stored;  // the part that `pixels` holds, premultiplied, row after row
    bool opaque = false;
    std::optional<Colour> plain;  // the colour of every pixel, as the file gives it, if they are all alike
    std::vector<Band> bands;      // when it is not plain but each row is of one colour: the runs of like rows
    std::span<Colour> pixels;
    PixelBuffer owned;  // where they lie, when they came from a file
    Image image;        // or else
};

// Nothing when the bytes are damaged, or neither PNG nor JPEG. Measure first: this allocates whatever the
// file claims to need.
std::optional<PreparedPicture> preparePicture(std::string_view bytes);

// The same for pixels that are at hand.
PreparedPicture preparePicture(Image image);

}  // namespace zuvo
