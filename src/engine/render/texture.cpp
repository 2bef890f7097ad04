#include "engine/render/texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "engine/base/log.h"
#include "engine/render/gpu.h"
#include "engine/render/premultiply.h"
#include "engine/storage/files.h"

namespace zuvo {
namespace {

// A small file can claim any size; this one takes 64 MB.
constexpr float mostPixels = 4096 * 4096;

constexpr float emptyPixelsWorthCropping = 400 * 400;

std::uint64_t nextRevision = 1;

std::unordered_map<std::string, std::shared_ptr<Texture>> cache;

void reportDamaged(const std::string& file) {
    log::error("The picture \"{}\" is damaged, or neither PNG nor JPEG", file);
}

std::optional<Size> acceptedSize(const std::string& file, std::string_view bytes) {
    const auto size = measurePicture(bytes);
    if (!size) {
        reportDamaged(file);
    } else if (size->width * size->height > mostPixels) {
        log::error("The picture \"{}\" is too large: {} x {}", file, size->width, size->height);
        return {};
    }
    return size;
}

// Gives whether all of it is opaque.
bool premultiply(PixelView image) {
    bool opaque = true;
    for (Colour& pixel : image.pixels) {
        if (pixel.alpha == 255) continue;
        pixel = pixel.alpha == 0 ? colours::clear : premultiplied(pixel);
        opaque = false;
    }
    return opaque;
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
PixelView cropped(PixelView image, const Rect& part) {
    const auto width = static_cast<std::size_t>(part.size.width);
    const auto height = static_cast<std::size_t>(part.size.height);
    const auto left = static_cast<std::size_t>(part.origin.x);
    const auto top = static_cast<std::size_t>(part.origin.y);
    for (std::size_t row = 0; row < height; ++row) {
        std::memmove(&image.pixels[row * width], &image.pixels[(top + row) * image.width + left],
                     width * sizeof(Colour));
    }
    return {static_cast<int>(width), static_cast<int>(height), image.pixels.first(width * height)};
}

}  // namespace

std::shared_ptr<Texture> Texture::load(const std::string& file) {
    if (const auto found = cache.find(file); found != cache.end()) return found->second;
    auto texture = std::make_shared<Texture>();
    const auto bytes = files::read(file);
    if (!bytes && !files::exists(file)) return texture;  // not cached: a download may still bring it
    if (const auto size = bytes ? acceptedSize(file, *bytes) : std::nullopt) {
        texture->file_ = file;
        texture->size_ = *size;
    }
    return cache[file] = texture;
}

std::shared_ptr<Texture> Texture::of(Image image) {
    auto texture = std::make_shared<Texture>();
    texture->size_ = {image.width, image.height};
    texture->waiting_ = std::move(image);
    return texture;
}

void Texture::purgeCache() {
    cache.clear();
}

bool Texture::upload(Gpu& gpu) {
    if (object_) return true;
    if (file_.empty()) {
        Image image = std::exchange(waiting_, {});
        if (!image.pixels.empty()) store(gpu, {image.width, image.height, image.pixels});
    } else if (const auto bytes = files::read(file_); bytes && acceptedSize(file_, *bytes)) {
        if (!decodePicture(*bytes, [&](PixelView image) { store(gpu, image); })) reportDamaged(file_);
    }
    if (!object_) file_.clear();
    return static_cast<bool>(object_);
}

void Texture::store(Gpu& gpu, PixelView image) {
    if (std::max(image.width, image.height) > gpu.largestTexture()) {
        return log::error("The picture \"{}\" is too large for this device", file_);
    }
    size_ = {image.width, image.height};
    inked_ = inkedBox(image);

    // A layer of scenery is mostly empty. Small pictures stay whole, for their mipmaps' sake.
    const float inkedPixels = inked_.size.width * inked_.size.height;
    const bool crops = inkedPixels > 0 && size_.width * size_.height - inkedPixels > emptyPixelsWorthCropping;
    stored_ = crops ? inked_ : Rect{{}, size_};
    if (crops) image = cropped(image, stored_);

    opaque_ = premultiply(image);
    mipmaps_ = gpu.mipmapsAnySize() && !crops ? Mipmaps::notYet : Mipmaps::never;
    allocate(gpu, image.pixels.data());
}

void Texture::revise() {
    revision_ = nextRevision++;
}

void Texture::allocate(Gpu& gpu, const Colour* pixels) {
    revise();
    object_ = gpu.create(GpuObject::Kind::texture);
    glBindTexture(GL_TEXTURE_2D, object_.id());
    // Or the driver reserves room for mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(stored_.size.width),
                 static_cast<GLsizei>(stored_.size.height), 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

bool Texture::makeMipmaps() {
    if (mipmaps_ == Mipmaps::notYet) {
        glBindTexture(GL_TEXTURE_2D, object_.id());
        // Without a GPU, work that overlaps makes the driver open further queues, and each of those holds on
        // to the pictures that it last drew.
        glFinish();
        glGenerateMipmap(GL_TEXTURE_2D);
        glFinish();
        mipmaps_ = Mipmaps::made;
    }
    return mipmaps_ == Mipmaps::made;
}

}  // namespace zuvo
