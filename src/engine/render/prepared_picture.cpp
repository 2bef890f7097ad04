#include "engine/render/prepared_picture.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "engine/render/premultiply.h"

namespace zuvo {
namespace {

constexpr float emptyPixelsWorthCropping = 400 * 400;

struct Look {
    bool opaque = true;
    std::optional<Colour> plain;  // the colour of every pixel, before premultiplying, if they are all alike
};

Look premultiply(PixelView image) {
    if (image.pixels.empty()) return {};
    Look look;
    const Colour first = image.pixels.front();
    bool alike = true;
    for (Colour& pixel : image.pixels) {
        alike = alike && pixel == first;
        if (pixel.alpha == 255) continue;
        pixel = pixel.alpha == 0 ? colours::clear : premultiplied(pixel);
        look.opaque = false;
    }
    if (alike) look.plain = first;
    return look;
}

// Nothing as soon as one row holds two colours, as most pictures' first rows do.
std::vector<Band> bandsOf(PixelView image) {
    std::vector<Band> bands;
    if (image.width <= 0) return bands;
    for (int y = 0; y < image.height; ++y) {
        const auto row = image.pixels.subspan(static_cast<std::size_t>(y * image.width),
                                              static_cast<std::size_t>(image.width));
        if (std::ranges::find_if(row, [&](Colour pixel) { return pixel != row.front(); }) != row.end())
            return {};
        if (!bands.empty() && bands.back().colour == row.front()) {
            ++bands.back().rows;
        } else {
            bands.push_back({.firstRow = y, .rows = 1, .colour = row.front()});
        }
    }
    return bands;
}

// With a margin of one pixel, into which filtering spreads the edge.
Rect inkedBox(PixelView image) {
    int left = image.width;
    int right = 0;
    int top = image.height;
    int bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        const Colour* row = &image.pixels[static_cast<std::size_t>(y * image.width)];
        int first = 0;
        int end = image.width;
        while (first < end && row[first].alpha == 0) ++first;
        while (first < end && row[end - 1].alpha == 0) --end;
        if (first == end) continue;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (left >= right) return {};
    return Rect::between({std::max(left - 1, 0), std::max(top - 1, 0)},
                         {std::min(right + 1, image.width), std::min(bottom + 1, image.height)});
}

// Moves the rows of `part` together at the start of the pixels.
std::span<Colour> cropped(PixelView image, const Rect& part) {
    const auto width = static_cast<std::size_t>(part.size.width);
    const auto height = static_cast<std::size_t>(part.size.height);
    const auto left = static_cast<std::size_t>(part.origin.x);
    const auto top = static_cast<std::size_t>(part.origin.y);
    for (std::size_t row = 0; row < height; ++row) {
        std::memmove(&image.pixels[row * width], &image.pixels[(top + row) * image.width + left],
                     width * sizeof(Colour));
    }
    return image.pixels.first(width * height);
}

// Premultiplies the pixels and moves them in place.
PreparedPicture prepareInPlace(PixelView image) {
    PreparedPicture prepared{.size = {image.width, image.height}, .inked = inkedBox(image)};

    // A layer of scenery is mostly empty. Small pictures stay whole, for their mipmaps' sake.
    const float inkedPixels = prepared.inked.size.width * prepared.inked.size.height;
    const bool crops = inkedPixels > 0 &&
                       prepared.size.width * prepared.size.height - inkedPixels > emptyPixelsWorthCropping;
    prepared.stored = crops ? prepared.inked : Rect{{}, prepared.size};
    prepared.pixels = crops ? cropped(image, prepared.stored) : image.pixels;
    std::vector<Band> bands = crops ? std::vector<Band>{} : bandsOf(image);
    const Look look = premultiply({image.width, image.height, prepared.pixels});
    prepared.opaque = look.opaque;
    if (crops) return prepared;
    prepared.plain = look.plain;  // a part alone may be plain
    if (!look.plain) prepared.bands = std::move(bands);
    return prepared;
}

}  // namespace

PixelBuffer::PixelBuffer(std::size_t count) : count_(count) {
    const std::size_t bytes = std::max<std::size_t>(count * sizeof(Colour), 1);
    void* start = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED) throw std::bad_alloc();
    start_ = {static_cast<Colour*>(start), Unmap{bytes}};
}

void PixelBuffer::shrink(std::size_t count) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const auto roundedUp = [&](std::size_t bytes) { return (bytes + page - 1) / page * page; };
    const std::size_t kept = roundedUp(std::max<std::size_t>(count * sizeof(Colour), 1));
    const std::size_t mapped = roundedUp(start_.get_deleter().bytes);
    if (!start_ || count >= count_ || kept >= mapped) return;
    munmap(reinterpret_cast<std::byte*>(start_.get()) + kept, mapped - kept);
    start_.get_deleter().bytes = kept;
    count_ = count;
}

void Unmap::operator()(Colour* start) const {
    munmap(start, bytes);
}

PreparedPicture preparePicture(Image image) {
    PreparedPicture prepared = prepareInPlace({image.width, image.height, image.pixels});
    prepared.image = std::move(image);  // a vector's pixels stay where they are
    return prepared;
}

std::optional<PreparedPicture> preparePicture(std::string_view bytes) {
    PixelBuffer buffer;
    const auto image = decodePictureInto(bytes, [&](std::size_t count) {
        buffer = PixelBuffer(count);
        return buffer.pixels();
    });
    if (!image) return {};
    PreparedPicture prepared = prepareInPlace(*image);
    buffer.shrink(prepared.pixels.size());  // a picture with wide margins waits as it will be stored
    prepared.owned = std::move(buffer);
    return prepared;
}

}  // namespace zuvo
