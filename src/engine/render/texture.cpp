#include "engine/render/texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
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
bool premultiply(Image& image) {
    bool opaque = true;
    for (Colour& pixel : image.pixels) {
        if (pixel.alpha == 255) continue;
        pixel = pixel.alpha == 0 ? colours::clear : premultiplied(pixel);
        opaque = false;
    }
    return opaque;
}

// With a margin of one pixel, into which filtering spreads the edge.
Rect inkedBox(const Image& image) {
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

Image Texture::takePixels() {
    if (file_.empty()) return std::exchange(waiting_, {});
    const auto bytes = files::read(file_);
    if (!bytes || !acceptedSize(file_, *bytes)) return {};
    auto image = decodePicture(*bytes);
    if (!image) reportDamaged(file_);
    return std::move(image).value_or(Image{});
}

bool Texture::upload(Gpu& gpu) {
    if (object_) return true;
    Image image = takePixels();
    const bool fits = std::max(image.width, image.height) <= gpu.largestTexture();
    if (!fits) log::error("The picture \"{}\" is too large for this device", file_);
    if (!fits || image.pixels.empty()) {
        file_.clear();
        return false;
    }
    size_ = {image.width, image.height};
    opaque_ = premultiply(image);
    inked_ = inkedBox(image);
    mipmaps_ = gpu.mipmapsAnySize() ? Mipmaps::notYet : Mipmaps::never;
    allocate(gpu, image.pixels.data());
    return true;
}

void Texture::allocate(Gpu& gpu, const Colour* pixels) {
    object_ = gpu.create(GpuObject::Kind::texture);
    glBindTexture(GL_TEXTURE_2D, object_.id());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    GL_LINEAR);  // or the driver reserves room for mipmaps
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(size_.width),
                 static_cast<GLsizei>(size_.height), 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

bool Texture::makeMipmaps() {
    if (mipmaps_ == Mipmaps::notYet) {
        glBindTexture(GL_TEXTURE_2D, object_.id());
        glGenerateMipmap(GL_TEXTURE_2D);
        mipmaps_ = Mipmaps::made;
    }
    return mipmaps_ == Mipmaps::made;
}

}  // namespace zuvo
