/*
 * Measures, decodes, shrinks and encodes pictures held in memory. The first bytes of a file choose
 * between the PNG and the JPEG path; measuring reads only chunk and segment headers, while
 * decoding writes RGBA pixels into memory that a `reserve` callback gives once the size is known.
 * Both forms of decodePicture rest on decodePictureInto, and pictureFittedInto chains measuring,
 * decoding, averaging and encoding. The decoders do not check the pixel limit themselves, so a
 * caller has to measure first.
 */
#include "engine/render/image.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace zuvo {
namespace {

using Surface =
    std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1A\n";

// Bytes beyond the end read as nothing, so a walk through a damaged file needs no checks of its own.
std::size_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::size_t value = 0;
    // substr throws when it starts beyond the end, so that case is answered here; a count that
    // runs past the end is merely cut short. The bytes 01 00 give 256.
    if (at >= bytes.size()) return value;
    for (const char byte : bytes.substr(at, count)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

// The size stands in the first chunk, yet the walk goes on to IEND, so that a file cut short gives
// nothing. Width is at 16: 8 bytes of signature, 4 of length and 4 of type come before it.
std::optional<Size> measurePng(std::string_view bytes) {
    constexpr std::size_t firstChunk = 8;
    constexpr std::size_t chunkFrame = 12;  // length, type and checksum
    if (bytes.size() < firstChunk + chunkFrame || bytes.substr(firstChunk + 4, 4) != "IHDR") return {};
    // The length field counts only the chunk's data. The header chunk at 8 holds 13 bytes, so the
    // next chunk starts at 8 + 12 + 13 = 33. Each step is at least 12, so the walk ends even on
    // zero lengths.
    for (std::size_t at = firstChunk; at + chunkFrame <= bytes.size();
         at += chunkFrame + bigEndian(bytes, at, 4)) {
        if (bytes.substr(at + 4, 4) == "IEND") return Size{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
    }
    return {};
}

// The three markers left out lie within the range but carry no picture size: Huffman tables, a
// reserved code and arithmetic conditioning.
bool startsJpegFrame(std::size_t marker) {
    return marker >= 0xFFC0 && marker <= 0xFFCF && marker != 0xFFC4 && marker != 0xFFC8 && marker != 0xFFCC;
}

std::optional<Size> measureJpeg(std::string_view bytes) {
    constexpr std::size_t padding = 0xFFFF;
    constexpr std::string_view endOfImage = "\xFF\xD9";
    // Starts behind the two bytes of the signature. Beyond the end bigEndian gives 0, which is not
    // 0xFF and so ends the walk.
    for (std::size_t at = 2; bigEndian(bytes, at, 1) == 0xFF;) {
        const std::size_t marker = bigEndian(bytes, at, 2);
        if (startsJpegFrame(marker)) {
            // Searched from the frame onwards, so the end mark of a thumbnail embedded before it
            // does not count.
            if (bytes.find(endOfImage, at) == std::string_view::npos) return {};
            // Behind the marker come two bytes of length and one of precision, then the height,
            // and only then the width.
            return Size{bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        }
        // A segment's length includes its own two bytes but not the marker: a segment at 2 with
        // length 16 is followed by one at 20. Of padding, one byte is skipped, since the second
        // 0xFF may begin the real marker.
        at += marker == padding ? 1 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return {};
}

using Reserve = std::function<std::span<Colour>(std::size_t count)>;

// Straight into the form that the GPU takes, whatever the file's own.
std::optional<PixelView> decodePng(std::string_view bytes, const Reserve& reserve) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return {};
    png.format = PNG_FORMAT_RGBA;
    // Has libpng take 16-bit samples that state no gamma as sRGB instead of linear. It is set
    // after the call above, which resets the struct.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    const std::span<Colour> pixels = reserve(std::size_t{png.width} * png.height);
    // A stride of 0 means rows without gaps, as a PixelView has them. No background is needed, as
    // the format keeps alpha.
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&png);
        return {};
    }
    return PixelView{static_cast<int>(png.width), static_cast<int>(png.height), pixels};
}

std::optional<PixelView> decodeJpeg(std::string_view bytes, const Reserve& reserve) {
    // The 1 hands the stream to SDL_image, which closes it on failure too.
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (!decoded) return {};
    const PixelView image{
        decoded->w, decoded->h,
        reserve(static_cast<std::size_t>(decoded->w) * static_cast<std::size_t>(decoded->h))};
    // The decoder's rows may be padded, hence its own pitch; the rows written are exactly four
    // bytes a pixel. RGBA32 means the byte order red, green, blue, alpha on any machine.
    if (SDL_ConvertPixels(image.width, image.height, decoded->format->format, decoded->pixels, decoded->pitch,
                          SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4) != 0) {
        return {};
    }
    return image;
}

// The surface reads and writes the image's own pixels.
Surface viewOf(const Image& image) {
    // SDL wants a mutable pointer even for reading. It does not own pixels given this way, so
    // freeing the surface leaves them alone, and the image has to outlive it.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Colour*>(image.pixels.data()), image.width,
                                                      image.height, 32, image.width * 4,
                                                      SDL_PIXELFORMAT_RGBA32));
}

std::optional<std::string> encodePng(const Image& image) {
    if (image.pixels.empty()) return {};
    std::string bytes(image.pixels.size() * 6 + 4096, '\0');  // room for pixels that do not compress at all
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return {};
    // The 0 keeps the stream open, because its position is still needed: it is the length of what
    // was written, to which the buffer is then cut.
    const bool encoded = IMG_SavePNG_RW(viewOf(image).get(), stream, 0) == 0;
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    if (!encoded) return {};
    return bytes;
}

// Each pixel is the average of the block of `from` that it covers, weighted by alpha, so that clear pixels
// lend no colour to the edges.
Image averagedDown(const PixelView& from, int width, int height) {
    Image to{width, height, std::vector<Colour>(static_cast<std::size_t>(width) * height)};
    // Shrinking 10 pixels to 4 gives the blocks 0 to 2, 2 to 5, 5 to 7 and 7 to 10, ends excluded,
    // so each source pixel counts once. A block has at least one pixel, which keeps the divisions
    // below from meeting zero, and the 64-bit product cannot overflow.
    const auto blockOf = [](int at, int count, int within) {
        const auto first = static_cast<int>(std::int64_t{at} * within / count);
        return std::pair{first, std::max(first + 1, static_cast<int>(std::int64_t{at + 1} * within / count))};
    };
    for (int y = 0; y < height; ++y) {
        const auto [top, bottom] = blockOf(y, height, from.height);
        for (int x = 0; x < width; ++x) {
            const auto [left, right] = blockOf(x, width, from.width);
            std::uint64_t red = 0, green = 0, blue = 0, alpha = 0;
            for (int row = top; row < bottom; ++row) {
                for (const Colour& pixel :
                     from.pixels.subspan(static_cast<std::size_t>(row) * from.width + left,
                                         static_cast<std::size_t>(right - left))) {
                    red += std::uint64_t{pixel.red} * pixel.alpha;
                    green += std::uint64_t{pixel.green} * pixel.alpha;
                    blue += std::uint64_t{pixel.blue} * pixel.alpha;
                    alpha += pixel.alpha;
                }
            }
            const auto count = static_cast<std::uint64_t>(bottom - top) * (right - left);
            Colour& pixel = to.pixels[static_cast<std::size_t>(y) * width + x];
            // Colours are divided by the summed alpha, alpha by the number of pixels. An opaque
            // pixel of red 200 beside a clear one gives red 200 and alpha 127. A wholly clear
            // block has no weight to divide by.
            pixel = alpha == 0 ? Colour(0, 0, 0, 0)
                               : Colour(static_cast<int>(red / alpha), static_cast<int>(green / alpha),
                                        static_cast<int>(blue / alpha), static_cast<int>(alpha / count));
        }
    }
    return to;
}

}  // namespace

std::string pictureFittedInto(std::string bytes, Size room) {
    const std::optional<Size> size = measurePicture(bytes);
    if (!size || size->width * size->height > mostPicturePixels) return bytes;
    // The tighter side decides: 2000 by 1000 into 500 by 500 gives min(0.25, 0.5), so 500 by 250.
    const float scale = std::min(room.width / size->width, room.height / size->height);
    if (scale >= 1) return bytes;
    std::optional<std::string> fitted;
    decodePicture(bytes, [&](PixelView picture) {
        // A very thin picture could round to nothing: 2 pixels at a scale of 0.1 would be 0, and
        // stay 1.
        const auto width = std::max(1, static_cast<int>(std::lround(picture.width * scale)));
        const auto height = std::max(1, static_cast<int>(std::lround(picture.height * scale)));
        // Shrunk within the callback, since the lent pixels are gone when decodePicture returns.
        fitted = encodePng(averagedDown(picture, width, height));
    });
    return fitted ? std::move(*fitted) : bytes;
}

bool Image::savePng(const std::filesystem::path& path) const {
    const auto bytes = encodePng(*this);
    if (!bytes) log::error("There is no picture to save as {}", path.string());
    return bytes && files::writeAtomically(path, *bytes);
}

std::optional<Size> measurePicture(std::string_view bytes) {
    std::optional<Size> size;
    if (bytes.starts_with(pngSignature)) size = measurePng(bytes);
    if (bytes.starts_with("\xFF\xD8")) size = measureJpeg(bytes);
    // An empty side counts as no picture, so callers may divide by the width and height.
    if (size && (size->width == 0 || size->height == 0)) return {};
    return size;
}

std::optional<PixelView> decodePictureInto(std::string_view bytes, const Reserve& reserve) {
    // Whatever lacks the PNG signature goes to SDL_image, which tells the format from the bytes.
    return bytes.starts_with(pngSignature) ? decodePng(bytes, reserve) : decodeJpeg(bytes, reserve);
}

bool decodePicture(std::string_view bytes, const std::function<void(PixelView)>& use) {
    std::unique_ptr<std::byte[]> pixels;
    const auto image = decodePictureInto(bytes, [&](std::size_t count) {
        // Left uninitialised, as a successful decode overwrites each pixel. The memory goes when
        // this function returns, so `use` must not keep the view.
        pixels = std::make_unique_for_overwrite<std::byte[]>(count * sizeof(Colour));
        return std::span(reinterpret_cast<Colour*>(pixels.get()), count);
    });
    if (image) use(*image);
    return image.has_value();
}

std::optional<Image> decodePicture(std::string_view bytes) {
    std::optional<Image> image;
    decodePicture(bytes, [&](PixelView it) {
        image = Image{it.width, it.height, {it.pixels.begin(), it.pixels.end()}};
    });
    return image;
}

}  // namespace zuvo
