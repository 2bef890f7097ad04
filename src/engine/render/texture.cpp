#include "engine/render/texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/base/log.h"
#include "engine/render/gpu.h"
#include "engine/render/pictures_ahead.h"
#include "engine/storage/files.h"

namespace zuvo {
namespace {

// A small file can claim any size; this one takes 64 MB.
constexpr float mostPixels = 4096 * 4096;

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

}  // namespace

std::shared_ptr<Texture> Texture::load(const std::string& file) {
    if (const auto found = cache.find(file); found != cache.end()) return found->second;
    auto texture = std::make_shared<Texture>();
    auto bytes = files::read(file);
    if (!bytes && !files::exists(file)) return texture;  // not cached: a download may still bring it
    if (const auto size = bytes ? acceptedSize(file, *bytes) : std::nullopt) {
        texture->file_ = file;
        texture->size_ = *size;
        texture->ahead_ = picturesAhead::request(std::move(*bytes));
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

void Texture::forgetPixels() {
    uploaded_.reset();
}

bool Texture::upload(Gpu& gpu) {
    if (object_) return true;
    if (file_.empty()) {
        if (!waiting_.pixels.empty()) store(gpu, preparePicture(std::exchange(waiting_, {})));
    } else if (auto picture = prepare()) {
        store(gpu, std::move(*picture));
    }
    if (!object_) file_.clear();
    return static_cast<bool>(object_);
}

// Taken from what was prepared ahead, if it still waits; else prepared now.
std::optional<PreparedPicture> Texture::prepare() {
    if (const auto ahead = std::exchange(ahead_, nullptr)) {
        if (auto picture = picturesAhead::take(*ahead)) return picture;
    }
    const auto bytes = files::read(file_);
    if (!bytes || !acceptedSize(file_, *bytes)) return {};
    auto picture = preparePicture(*bytes);
    if (!picture) reportDamaged(file_);
    return picture;
}

void Texture::store(Gpu& gpu, PreparedPicture picture) {
    const auto [width, height] = picture.size;
    if (std::max(width, height) > static_cast<float>(gpu.largestTexture())) {
        return log::error("The picture \"{}\" is too large for this device", file_);
    }
    size_ = picture.size;
    inked_ = picture.inked;
    stored_ = picture.stored;
    opaque_ = picture.opaque;
    const bool whole = stored_.size == size_;
    mipmaps_ = gpu.mipmapsAnySize() && whole ? Mipmaps::notYet : Mipmaps::never;
    allocate(gpu, picture.pixels.data());
    // A picture that is drawn small from the first takes its mipmaps from these, and not from the driver.
    if (mipmaps_ == Mipmaps::notYet) uploaded_ = std::move(picture);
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
        if (!uploaded_ && !file_.empty()) uploaded_ = prepare();  // drawn large at first
        if (uploaded_ && uploaded_->stored == stored_) {
            storeMipmaps(*uploaded_);
        } else {
            glGenerateMipmap(GL_TEXTURE_2D);
            glFinish();
        }
        forgetPixels();
        mipmaps_ = Mipmaps::made;
    }
    return mipmaps_ == Mipmaps::made;
}

void Texture::expectMipmaps() {
    if (mipmaps_ != Mipmaps::notYet || uploaded_ || ahead_ || file_.empty() || !picturesAhead::enabled())
        return;
    if (auto bytes = files::read(file_)) ahead_ = picturesAhead::request(std::move(*bytes));
}

// Each level averages four pixels of the one above. Without a GPU, the driver would draw them, and first
// build a program for that, which costs a frame or more for each new kind of picture.
void Texture::storeMipmaps(const PreparedPicture& picture) {
    int width = static_cast<int>(picture.stored.size.width);
    int height = static_cast<int>(picture.stored.size.height);
    std::vector<Colour> larger(picture.pixels.begin(), picture.pixels.end());
    std::vector<Colour> level;
    for (int number = 1; width > 1 || height > 1; ++number) {
        const int levelWidth = std::max(width / 2, 1);
        const int levelHeight = std::max(height / 2, 1);
        level.resize(static_cast<std::size_t>(levelWidth * levelHeight));
        for (int y = 0; y < levelHeight; ++y) {
            const Colour* upper = &larger[static_cast<std::size_t>(2 * y * width)];
            const Colour* lower = upper + (2 * y + 1 < height ? width : 0);
            for (int x = 0; x < levelWidth; ++x) {
                const int left = 2 * x;
                const int right = std::min(left + 1, width - 1);
                const auto average = [&](std::uint8_t Colour::*channel) {
                    return (upper[left].*channel + upper[right].*channel + lower[left].*channel +
                            lower[right].*channel + 2) /
                           4;
                };
                level[static_cast<std::size_t>(y * levelWidth + x)] =
                    Colour(average(&Colour::red), average(&Colour::green), average(&Colour::blue),
                           average(&Colour::alpha));
            }
        }
        glTexImage2D(GL_TEXTURE_2D, number, GL_RGBA, levelWidth, levelHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.data());
        std::swap(larger, level);
        width = levelWidth;
        height = levelHeight;
    }
}

}  // namespace zuvo
