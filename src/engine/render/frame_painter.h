// Keeps a window's picture up to date by drawing again only where the frame has changed. Each frame is
// first recorded, not drawn; where its items differ from the last frame's, the scissor lets the frame be
// drawn again. When nothing changed, nothing is drawn at all.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <unordered_set>

#include "engine/render/canvas.h"
#include "engine/render/renderer.h"

namespace zuvo {

class CpuPicture;

class FramePainter {
public:
    // What the target holds after a swap, which decides what must be drawn again.
    enum class Keeping {
        nothing,     // draw every frame whole, as a plain window does
        age,         // the window says how many frames old its buffer is
        backBuffer,  // the window's back buffer is never swapped away: the parts drawn are shown from it
        ownBuffer,   // the frame is kept in a buffer of ours, and copied whole to the window
    };

    using DrawFrame = std::function<void(Renderer&)>;

    explicit FramePainter(Keeping keeping) : keeping_(keeping) {}

    // Draws what changed into the window. `bufferAge` is what the window reports: 0 when its buffer holds
    // nothing known. False when nothing changed, so that there is nothing to show.
    bool paint(Gpu& gpu, Size windowPixels, int bufferAge, const DrawFrame& draw);

    // The same on the CPU, into pixels that keep every frame: only the parts that changed are drawn, and
    // those are what the window is to show.
    bool paint(CpuPicture& frame, const DrawFrame& draw);

    // The whole frame again at the next `paint`, as after the window was resized.
    void forget();

    Keeping keeping() const { return keeping_; }
    float lastDrawnShare() const { return lastDrawnShare_; }  // of the frame, in the last paint

    // The parts of the window that the last paint drew, in pixels from the bottom left.
    const std::vector<Rect>& lastDrawnPixels() const { return drawnParts_; }

    // Each frame's damage at the info level of the log, with the items behind it and what drew them: to find
    // out why a frame costs what it does.
    void explainDamage(bool on) { explaining_ = on; }

    // What the own buffer holds, bottom row first.
    Image read();

private:
    // Without a GPU, it records for drawing on the CPU.
    std::vector<Rect> changedRegions(Gpu* gpu, Size pixels, bool changed, const DrawFrame& draw);
    void drawRegions(Gpu& gpu, Size pixels, const std::vector<Rect>& regions, const DrawFrame& draw);
    void copyBufferToWindow(Gpu& gpu, Size pixels);
    void noteDrawn(const std::vector<Rect>& regions, Size pixels);
    void explain(const DrawnItems& items, const std::vector<std::string>& drawers,
                 const std::vector<Rect>& regions) const;

    Keeping keeping_;
    DrawnItems drawn_;
    bool explaining_ = false;
    std::vector<std::string> drawers_;          // of the items drawn, while explaining
    std::unordered_set<std::uint64_t> hidden_;  // in the frame that is drawn
    Size drawnPixels_;
    const void* drawnInto_ = nullptr;  // on the CPU: the frame's pixels, which a new frame moves
    bool whole_ = true;
    std::deque<std::vector<Rect>> history_;  // the regions of the latest frames, newest first
    std::unique_ptr<Canvas> buffer_;
    float lastDrawnShare_ = 0;
    std::vector<Rect> drawnParts_;
};

}  // namespace zuvo
