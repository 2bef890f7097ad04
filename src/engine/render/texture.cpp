#include "engine/render/texture.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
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

// Whose decoding has begun, and is not yet on the GPU.
std::vector<Texture*> decodingNow;

// A few threads that decode pictures side by side, for as long as the app runs. Threads that came and went
// with each picture would each leave the heap a region of its own, and the heap grew from one worksheet to
// the next.
class Decoders {
public:
    Decoders() {
        const unsigned cores = std::max(std::thread::hardware_concurrency(), 2U);
        for (unsigned count = 0; count < std::min(cores - 1, mostThreads); ++count)
            threads_.emplace_back([this] { work(); });
    }

    Decoders(const Decoders&) = delete;
    Decoders& operator=(const Decoders&) = delete;

    ~Decoders() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    template <class Result>
    std::future<Result> decode(std::function<Result()> job) {
        std::packaged_task<Result()> task(std::move(job));
        auto result = task.get_future();
        {
            const std::lock_guard lock(mutex_);
            jobs_.emplace_back([task = std::make_shared<decltype(task)>(std::move(task))] { (*task)(); });
        }
        wake_.notify_one();
        return result;
    }

private:
    static constexpr unsigned mostThreads = 3;

    void work() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                if (jobs_.empty()) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            job();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

Decoders& decoders() {
    static Decoders running;
    return running;
}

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

// How a decoded picture is kept: trimmed of wide transparent margins, and premultiplied.
struct Texture::Layout {
    Size size;
    Rect inked;   // from the top left; all outside it is transparent
    Rect stored;  // the part that is kept
    bool opaque = false;
    bool cropped = false;
};

struct Texture::Decoding {
    std::future<std::optional<std::pair<Layout, Image>>> result;
};

// Trims and premultiplies the pixels in place, and gives the part of them that is kept.
std::pair<Texture::Layout, PixelView> Texture::laidOut(PixelView image) {
    Layout layout{.size = {image.width, image.height}, .inked = inkedBox(image)};
    // A layer of scenery is mostly empty. Small pictures stay whole, for their mipmaps' sake.
    const float inkedPixels = layout.inked.size.width * layout.inked.size.height;
    layout.cropped =
        inkedPixels > 0 && layout.size.width * layout.size.height - inkedPixels > emptyPixelsWorthCropping;
    layout.stored = layout.cropped ? layout.inked : Rect{{}, layout.size};
    if (layout.cropped) image = cropped(image, layout.stored);
    layout.opaque = premultiply(image);
    return {layout, image};
}

Texture::Texture() : revision_(nextRevision++) {}

Texture::~Texture() {
    if (decoding_) std::erase(decodingNow, this);
}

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
    if (decoding_) {
        auto decoded = decoding_->result.get();
        decoding_.reset();
        std::erase(decodingNow, this);
        if (decoded)
            place(gpu, decoded->first,
                  {decoded->second.width, decoded->second.height, decoded->second.pixels});
        else
            reportDamaged(file_);
    } else if (file_.empty()) {
        Image image = std::exchange(waiting_, {});
        if (!image.pixels.empty()) store(gpu, {image.width, image.height, image.pixels});
    } else if (const auto bytes = files::read(file_); bytes && acceptedSize(file_, *bytes)) {
        if (!decodePicture(*bytes, [&](PixelView image) { store(gpu, image); })) reportDamaged(file_);
    }
    if (!object_) file_.clear();
    return static_cast<bool>(object_);
}

bool Texture::startDecoding() {
    if (decoding_) return true;  // for an earlier item of the same frame
    if (object_ || file_.empty()) return false;
    auto bytes = files::read(file_);
    if (!bytes || !acceptedSize(file_, *bytes)) {
        file_.clear();
        return false;
    }
    // The first decoding sets the JPEG decoder up, which is not to be done on two threads at once.
    static const bool decodersReady = IMG_Init(IMG_INIT_JPG) != 0;
    (void)decodersReady;
    using Decoded = std::optional<std::pair<Layout, Image>>;
    std::function<Decoded()> decode = [bytes = std::move(*bytes)] {
        Decoded decoded;
        decodePicture(bytes, [&](PixelView image) {
            const auto [layout, kept] = laidOut(image);
            decoded.emplace(layout, Image{kept.width, kept.height, {kept.pixels.begin(), kept.pixels.end()}});
        });
        return decoded;
    };
    decoding_ = std::make_unique<Decoding>(decoders().decode(std::move(decode)));
    decodingNow.push_back(this);
    return true;
}

bool Texture::finishDecoding(Gpu& gpu) {
    if (decodingNow.empty()) return false;
    for (Texture* texture : std::vector(decodingNow)) texture->upload(gpu);
    return true;
}

void Texture::store(Gpu& gpu, PixelView image) {
    const auto [layout, kept] = laidOut(image);
    place(gpu, layout, kept);
}

void Texture::place(Gpu& gpu, const Layout& layout, PixelView stored) {
    if (std::max(layout.size.width, layout.size.height) > static_cast<float>(gpu.largestTexture())) {
        return log::error("The picture \"{}\" is too large for this device", file_);
    }
    size_ = layout.size;
    inked_ = layout.inked;
    stored_ = layout.stored;
    opaque_ = layout.opaque;
    mipmaps_ = gpu.mipmapsAnySize() && !layout.cropped ? Mipmaps::notYet : Mipmaps::never;
    allocate(gpu, stored.pixels.data());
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
