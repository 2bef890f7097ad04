#include "engine/render/texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <span>
#include <unordered_map>
#include <utility>

#include "engine/base/log.h"
#include "engine/render/cpu_picture.h"
#include "engine/render/drawing_way.h"
#include "engine/render/gpu.h"
#include "engine/render/image.h"
#include "engine/render/pictures_ahead.h"
#include "engine/storage/files.h"

namespace zuvo {
namespace {

std::uint64_t nextRevision = 1;

std::unordered_map<std::string, std::shared_ptr<Texture>> cache;

// A picture that is there but cannot be shown counts as missing, as one that is not there at all.
void reportDamaged(const std::string& file) {
    log::error("The picture \"{}\" is damaged, or neither PNG nor JPEG", file);
    files::noteUnusable(file);
}

std::optional<Size> acceptedSize(const std::string& file, std::string_view bytes) {
    const auto size = measurePicture(bytes);
    if (!size) {
        reportDamaged(file);
    } else if (size->width * size->height > mostPicturePixels) {
        log::error("The picture \"{}\" is too large: {} x {}", file, size->width, size->height);
        files::noteUnusable(file);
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
    if (!bytes) files::noteUnusable(file);               // unreadable, or too large to read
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

Texture::Texture() = default;
Texture::~Texture() = default;

void Texture::purgeCache() {
    cache.clear();
}

void Texture::forgetPixels() {
    uploaded_.reset();
}

bool Texture::upload(Gpu& gpu, bool drawnSmall) {
    if (object_) return true;
    if (file_.empty()) {
        // Where the frames are drawn on the CPU, a picture through the GL (a test's) leaves them their
        // pixels.
        if (!waiting_.pixels.empty() && drawingWay() == DrawingWay::cpu) keepInMemory();
        if (!waiting_.pixels.empty())
            store(gpu, preparePicture(std::exchange(waiting_, {})), drawnSmall);
        else if (cpu_)
            uploadFromMemory(gpu);
    } else if (auto picture = prepare()) {
        store(gpu, std::move(*picture), drawnSmall);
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

void Texture::store(Gpu& gpu, PreparedPicture picture, bool drawnSmall) {
    const auto [width, height] = picture.size;
    if (std::max(width, height) > static_cast<float>(gpu.largestTexture())) {
        log::error("The picture \"{}\" is too large for this device", file_);
        if (!file_.empty()) files::noteUnusable(file_);
        return;
    }
    size_ = picture.size;
    inked_ = picture.inked;
    stored_ = picture.stored;
    opaque_ = picture.opaque;
    plain_ = picture.plain;
    bands_ = std::move(picture.bands);
    const bool whole = stored_.size == size_;
    mipmaps_ = gpu.mipmapsAnySize() && whole ? Mipmaps::notYet : Mipmaps::never;
    // Pixels from no file, such as a label's, cannot be prepared again once they go: they give their mipmaps
    // now, while that costs little. Later only the driver could make them, and without a GPU it first builds
    // a program for that, which stalls a frame by as much as a tenth of a second.
    const bool mipmapsNow = mipmaps_ == Mipmaps::notYet && file_.empty();
    allocate(gpu, picture.pixels.data(), mipmapsNow || (drawnSmall && mipmaps_ == Mipmaps::notYet));
    if (mipmapsNow) {
        storeMipmaps(picture);
        mipmaps_ = Mipmaps::made;
        return;
    }
    // A picture that is drawn small from the first takes its mipmaps from these, and not from the driver.
    if (mipmaps_ == Mipmaps::notYet) uploaded_ = std::move(picture);
}

bool Texture::keepInMemory() {
    if (cpu_) return true;
    std::optional<PreparedPicture> picture;
    if (file_.empty()) {
        if (!waiting_.pixels.empty()) picture = preparePicture(std::exchange(waiting_, {}));
    } else {
        picture = prepare();
    }
    if (!picture) {
        file_.clear();
        return false;
    }
    size_ = picture->size;
    inked_ = picture->inked;
    stored_ = picture->stored;
    opaque_ = picture->opaque;
    plain_ = picture->plain;
    bands_ = std::move(picture->bands);
    cpu_ = std::make_shared<CpuPicture>(std::move(*picture));
    revise();
    return true;
}

// As pixels from no file go to the GPU, with their mipmaps made as they go.
void Texture::uploadFromMemory(Gpu& gpu) {
    const bool withMipmaps = gpu.mipmapsAnySize() && stored_.size == size_;
    std::vector<Colour> pixels(cpu_->pixels().size());
    swapRedAndBlue(cpu_->pixels().data(), pixels.data(), pixels.size());  // in the GL's order
    allocate(gpu, pixels.data(), withMipmaps);
    mipmaps_ = Mipmaps::never;
    if (!withMipmaps) return;
    PreparedPicture picture;
    picture.stored = stored_;
    picture.pixels = pixels;
    storeMipmaps(picture);
    mipmaps_ = Mipmaps::made;
}

void Texture::revise() {
    revision_ = nextRevision++;
}

void Texture::allocate(Gpu& gpu, const Colour* pixels, bool withMipmaps) {
    revise();
    object_ = gpu.create(GpuObject::Kind::texture);
    glBindTexture(GL_TEXTURE_2D, object_.id());
    // The driver reserves room for mipmaps as it finds the filter. Without that room, the first mipmap makes
    // it move the whole picture into a larger place.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, withMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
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
    static_assert(sizeof(Colour) == 4);
    int width = static_cast<int>(picture.stored.size.width);
    int height = static_cast<int>(picture.stored.size.height);
    std::span<const Colour> above = picture.pixels;
    std::vector<Colour> level;
    std::vector<Colour> larger;
    for (int number = 1; width > 1 || height > 1; ++number) {
        const int levelWidth = std::max(width / 2, 1);
        const int levelHeight = std::max(height / 2, 1);
        level.resize(static_cast<std::size_t>(levelWidth * levelHeight));
        // A level of one column or row takes the pixels of the one above twice.
        const std::size_t right = width > 1 ? 4 : 0;
        const std::size_t below = height > 1 ? 4 * static_cast<std::size_t>(width) : 0;
        const auto* rows = reinterpret_cast<const std::uint8_t*>(above.data());
        auto* into = reinterpret_cast<std::uint8_t*>(level.data());
        for (int y = 0; y < levelHeight; ++y) {
            const std::uint8_t* upper =
                rows + 8 * static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
            const std::uint8_t* lower = upper + below;
            std::uint8_t* row = into + 4 * static_cast<std::size_t>(y) * static_cast<std::size_t>(levelWidth);
            for (std::size_t x = 0; x < static_cast<std::size_t>(levelWidth); ++x) {
                for (std::size_t channel = 0; channel < 4; ++channel) {
                    const std::size_t left = 8 * x + channel;
                    row[4 * x + channel] = static_cast<std::uint8_t>(
                        (upper[left] + upper[left + right] + lower[left] + lower[left + right] + 2) / 4);
                }
            }
        }
        glTexImage2D(GL_TEXTURE_2D, number, GL_RGBA, levelWidth, levelHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.data());
        std::swap(larger, level);
        above = larger;
        width = levelWidth;
        height = levelHeight;
    }
}

}  // namespace zuvo
