// Pixels on their way to the GPU. A picture's size is known at once; decoding waits until it is first drawn,
// or, in a window, runs ahead on a thread of its own (`picturesAhead`), so nothing here needs a window before
// then.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/gpu_object.h"
#include "engine/render/prepared_picture.h"

namespace zuvo {

class CpuPicture;
class Gpu;
namespace picturesAhead {
struct Request;
}

class Texture {
public:
    // From the cache, or from the file. One that cannot be loaded has size 0 and draws nothing.
    static std::shared_ptr<Texture> load(const std::string& file);
    static std::shared_ptr<Texture> of(Image image);

    Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    // Empties the cache. A node keeps the texture that it uses.
    static void purgeCache();

    Size size() const { return size_; }

    // New whenever its pixels change, and never the same for two textures.
    std::uint64_t revision() const { return revision_; }

private:
    friend class Canvas;
    friend class Renderer;

    // Puts it on the GPU unless it is there. False when there is nothing to draw. The pixels stay at hand
    // until `forgetPixels`, for mipmaps that the same drawing may ask for; where it is drawn small from the
    // first, the driver keeps room for them beside it at once.
    bool upload(Gpu& gpu, bool drawnSmall = false);
    void forgetPixels();
    std::optional<PreparedPicture> prepare();
    void store(Gpu& gpu, PreparedPicture picture, bool drawnSmall);
    void storeMipmaps(const PreparedPicture& picture);
    void allocate(Gpu& gpu, const Colour* pixels, bool withMipmaps = false);

    // False when it cannot have any.
    bool makeMipmaps();
    // It is drawn smaller than it is, and may soon be drawn small enough for mipmaps: where pictures are
    // prepared ahead, its pixels, which went once it was on the GPU, are prepared again for them.
    void expectMipmaps();
    void revise();

    // Keeps its pixels in memory for drawing on the CPU, unless they are. False when there is nothing to
    // draw.
    bool keepInMemory();
    // The same pixels, when they are in memory and not on the GPU: for a test that draws both ways.
    void uploadFromMemory(Gpu& gpu);

    std::string file_;                               // empty once it has proved damaged
    Image waiting_;                                  // pixels that came from no file, until they are uploaded
    std::shared_ptr<picturesAhead::Request> ahead_;  // its pixels, being prepared before it is drawn
    std::optional<PreparedPicture> uploaded_;        // until `forgetPixels`
    Size size_;
    GpuObject object_;
    // Its pixels, where the CPU draws; shared with the batch that draws them, which it may not outlive.
    std::shared_ptr<CpuPicture> cpu_;
    Rect inked_;   // from the top left; all outside it is transparent
    Rect stored_;  // the part that is on the GPU
    bool opaque_ = false;
    std::optional<Colour> plain_;  // drawn as a fill: every pixel is this colour
    std::vector<Band> bands_;      // drawn pixel for pixel, a fill for each
    std::uint64_t revision_ = 0;
    enum class Mipmaps { notYet, made, never } mipmaps_ = Mipmaps::never;
};

}  // namespace zuvo
