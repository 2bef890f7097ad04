/*
 * Paints a frame in passes: the caller's `draw` runs once into a recorder, then once for each
 * region, so it must give the same items each time. `changedRegions` compares the recorded items
 * with the last frame's, keeps them for the next comparison, and works out the hidden keys that
 * the passes are given. On the GPU, `paint` then widens the regions to what its target has missed;
 * on the CPU the picture keeps every frame, so they need no history. Both note what they drew for
 * the window to show.
 */
#include "engine/render/frame_painter.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/render/cpu_picture.h"
#include "engine/render/damage.h"
#include "engine/scene/node.h"

namespace zuvo {
namespace {

// Past this share of the frame, one pass over all of it costs less than the passes over its parts.
constexpr float wholeFrameShare = 0.6F;

// Each region is a pass over the scene; beyond these, regions are merged. A frame drawn on the CPU pays more
// for the pixels between regions than for passes: a trail traced apart from the rest then stays apart.
constexpr std::size_t mostRegions = 8;
constexpr std::size_t mostRegionsOnCpu = 16;

// A window's buffer older than this is drawn whole.
constexpr std::size_t framesRemembered = 4;

const std::vector<Rect> wholeFrame{frame::box};

}  // namespace

// `drawn_` may stay: while `whole_` is set it is not compared, and the next recording replaces it.
// The history must go, as its regions tell what older buffers lack.
void FramePainter::forget() {
    whole_ = true;
    history_.clear();
}

bool FramePainter::paint(Gpu& gpu, Size windowPixels, int bufferAge, const DrawFrame& draw) {
    const bool changed = Node::takeChanges();
    if (windowPixels != drawnPixels_) {
        drawnPixels_ = windowPixels;
        buffer_.reset();
        forget();
    }
    std::vector<Rect> regions = changedRegions(&gpu, windowPixels, changed, draw);
    if (regions.empty()) return false;
    if (damage::areaOf(regions) > wholeFrameShare * frame::width * frame::height) regions = wholeFrame;

    switch (keeping_) {
        case Keeping::nothing: regions = wholeFrame; break;
        case Keeping::backBuffer: break;  // it holds the last frame, just as it was drawn
        case Keeping::age: {
            // This frame's own regions go in first, before they are widened, so a buffer of age 1
            // needs only entry 0, and one of age 3 the entries 0 to 2.
            history_.push_front(regions);
            if (history_.size() > framesRemembered) history_.pop_back();
            const auto age = static_cast<std::size_t>(std::max(bufferAge, 0));
            // An age past the history means that some of the changes since are not known, as with
            // age 3 when only two frames are remembered.
            if (age == 0 || age > history_.size()) {
                regions = wholeFrame;
                break;
            }
            std::vector<Rect> since;
            for (std::size_t frame = 0; frame < age; ++frame)
                since.insert(since.end(), history_[frame].begin(), history_[frame].end());
            regions = damage::merged(since, mostRegions, frame::size, windowPixels);
            break;
        }
        case Keeping::ownBuffer:
            if (!buffer_) {
                buffer_ = std::make_unique<Canvas>(windowPixels);
                buffer_->markOpaque();
                regions = wholeFrame;
            }
            for (const Rect& region : regions) {
                buffer_->paint({.units = frame::size, .region = region, .upright = true, .hidden = &hidden_},
                               draw);
            }
            copyBufferToWindow(gpu, windowPixels);
            // The share counts what was drawn into the buffer, but the window gets a whole copy,
            // so all of it is noted as drawn.
            lastDrawnShare_ = damage::areaOf(regions) / (frame::width * frame::height);
            noteDrawn(wholeFrame, windowPixels);
            return true;
    }
    drawRegions(gpu, windowPixels, regions, draw);
    lastDrawnShare_ = damage::areaOf(regions) / (frame::width * frame::height);
    noteDrawn(regions, windowPixels);
    return true;
}

bool FramePainter::paint(CpuPicture& frame, const DrawFrame& draw) {
    CpuPicture::beginFrame();
    const bool changed = Node::takeChanges();
    const Size pixels{static_cast<float>(frame.width()), static_cast<float>(frame.height())};
    // A picture of the same size at another place in memory cannot be relied on to hold the last
    // frame.
    if (pixels != drawnPixels_ || frame.pixels().data() != drawnInto_) {
        drawnPixels_ = pixels;
        drawnInto_ = frame.pixels().data();
        forget();
    }
    std::vector<Rect> regions = changedRegions(nullptr, pixels, changed, draw);
    if (regions.empty()) return false;
    // `frame` is the picture here, but a name before `::` is looked up without variables, so
    // `frame::width` still means the namespace.
    if (damage::areaOf(regions) > wholeFrameShare * frame::width * frame::height) regions = wholeFrame;
    for (const Rect& region : regions) {
        Renderer renderer({.pixels = pixels,
                           .units = frame::size,
                           .region = region,
                           .hidden = &hidden_,
                           .pixelsInMemory = &frame});
        draw(renderer);
    }
    lastDrawnShare_ = damage::areaOf(regions) / (frame::width * frame::height);
    noteDrawn(regions, pixels);
    return true;
}

// In a window twice the size of the frame, a left edge at 10 units becomes 20 pixels.
void FramePainter::noteDrawn(const std::vector<Rect>& regions, Size pixels) {
    const float across = pixels.width / frame::width;
    const float up = pixels.height / frame::height;
    drawnParts_.clear();
    for (const Rect& region : regions) {
        drawnParts_.push_back(Rect::between({region.left() * across, region.bottom() * up},
                                            {region.right() * across, region.top() * up}));
    }
}

std::vector<Rect> FramePainter::changedRegions(Gpu* gpu, Size pixels, bool changed, const DrawFrame& draw) {
    // With `whole_` set, the frame is recorded even without a change, since the next comparison
    // needs its items.
    if (!changed && !whole_) return {};
    DrawnItems items;
    std::vector<std::string> drawers;
    {
        const Renderer::Target target{.pixels = pixels,
                                      .units = frame::size,
                                      .record = &items,
                                      .drawers = explaining_ ? &drawers : nullptr};
        // The optional lets either constructor fill one variable, and the block ends it before the
        // lists that it writes to are read and moved.
        std::optional<Renderer> recorder;
        gpu ? recorder.emplace(*gpu, target) : recorder.emplace(target);
        draw(*recorder);
    }
    // This can be empty although something changed, when the items come out the same as before;
    // then `paint` draws nothing.
    std::vector<Rect> regions =
        whole_ ? wholeFrame
               : damage::merged(damage::between(drawn_, items), gpu ? mostRegions : mostRegionsOnCpu,
                                frame::size, pixels);
    // This must come before the members are replaced below, as it reads the last frame's `drawn_`
    // and `drawers_`, and `whole_`.
    if (explaining_) explain(items, drawers, regions);
    hidden_ = damage::hiddenUnderOpaque(items);
    drawn_ = std::move(items);
    drawers_ = std::move(drawers);
    whole_ = false;
    return regions;
}

void FramePainter::explain(const DrawnItems& items, const std::vector<std::string>& drawers,
                           const std::vector<Rect>& regions) const {
    const auto boxOf = [](const Rect& box) {
        return fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", box.left(), box.bottom(), box.right(),
                           box.top());
    };
    std::string lines = fmt::format("Damage of {} items:", items.size());
    for (const Rect& region : regions) lines += " " + boxOf(region);
    if (whole_) lines += ", the whole frame";
    for (const auto [before, at] :
         whole_ ? std::vector<damage::Difference>{} : damage::differences(drawn_, items)) {
        const auto& names = before ? drawers_ : drawers;
        // The last frame has no names if explaining was switched on only after it, so the place is
        // checked against the list.
        lines += fmt::format("\n  {} {:<4} {:<36} {}", before ? "was" : "now", at,
                             boxOf((before ? drawn_ : items)[at].box), at < names.size() ? names[at] : "");
    }
    log::info("{}", lines);
}

void FramePainter::drawRegions(Gpu& gpu, Size pixels, const std::vector<Rect>& regions,
                               const DrawFrame& draw) {
    for (const Rect& region : regions) {
        Renderer renderer(gpu,
                          {.pixels = pixels, .units = frame::size, .region = region, .hidden = &hidden_});
        draw(renderer);
    }
}

// The buffer was drawn bottom row first, as the window is; a texture's first row counts as its top.
void FramePainter::copyBufferToWindow(Gpu& gpu, Size pixels) {
    // With pixels as units, each pixel of the buffer lands on one of the window.
    Renderer renderer(gpu, {.pixels = pixels, .units = pixels});
    const auto [width, height] = pixels;
    renderer.draw(
        buffer_->texture(),
        {.place = {{}, pixels}, .source = {{0, height}, {width, -height}}, .colour = colours::white}, {});
}

// The image is empty before the first paint, and stays so where the painter keeps no buffer of its
// own.
Image FramePainter::read() {
    return buffer_ ? buffer_->read() : Image{};
}

}  // namespace zuvo
