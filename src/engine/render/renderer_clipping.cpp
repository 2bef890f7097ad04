// The renderer's two ways of cutting: to a box with the scissor, and to any shape with the stencil buffer.
#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/render/cpu_raster.h"
#include "engine/render/renderer.h"

namespace zuvo {
namespace {

constexpr unsigned allStencilBits = 0xFF;

Rect overlap(const Rect& one, const Rect& other) {
    return Rect::between({std::max(one.left(), other.left()), std::max(one.bottom(), other.bottom())},
                         {std::min(one.right(), other.right()), std::min(one.top(), other.top())});
}

GLint rounded(float value) {
    return static_cast<GLint>(std::lround(value));
}

}  // namespace

// When the box is out of view, drawInside is not called at all, so nothing that must happen in
// every pass belongs in it.
void Renderer::clipped(const Rect& place, const Transform& toTarget,
                       const std::function<void()>& drawInside) {
    if (!inView(place, toTarget)) return;
    const Rect outer = view_;
    setView(overlap(outer, toTarget.apply(place)));
    drawInside();
    setView(outer);
}

void Renderer::setView(const Rect& view) {
    // What is batched so far was meant for the old view, so it has to be drawn before the scissor
    // moves.
    flush();
    view_ = view;
    if (target_.record) return;
    if (onCpu()) {
        // As the scissor rounds it, from the top left.
        const Rect box = toPixels_.apply(view);
        if (cpu_) {
            cpu_->setClip(rounded(box.left()), rounded(box.bottom()), rounded(box.right()),
                          rounded(box.top()));
        }
        return;
    }
    if (view == Rect{{}, target_.units}) return glDisable(GL_SCISSOR_TEST);
    const Rect box = toPixels_.apply(view);
    // The size is taken between the rounded edges, so that boxes sharing an edge meet without a
    // gap: 10.4 to 20.6 becomes 10 to 21, which is 11 wide.
    const GLint left = rounded(box.left());
    const GLint bottom = rounded(box.bottom());
    glScissor(left, bottom, rounded(box.right()) - left, rounded(box.top()) - bottom);
    glEnable(GL_SCISSOR_TEST);
}

// An inverted mask only asks for its bit to be 0, so it costs no more than drawing its stencil.
void Renderer::masked(MaskRule rule, const std::function<void()>& drawStencil,
                      const std::function<void()>& drawInside) {
    const Masks outer = masks_;
    if (outer.taken == allStencilBits) return drawInside();
    // Bits are taken from the lowest up, so adding 1 to the run of ones gives the next free bit: 3
    // gives 4.
    const unsigned bit = outer.taken + 1;
    clearStencilBit(bit);

    // Nothing is tested here, so the stencil may also mark pixels outside the outer masks. The
    // inside tests the outer bits as well as its own, which cuts it to both.
    Masks stencil{.taken = outer.taken | bit, .written = bit};
    if (rule.alphaThreshold < 1) stencil.threshold = rule.alphaThreshold;
    setMasks(stencil);
    drawStencil();

    Masks inside = outer;
    inside.taken |= bit;
    inside.tested |= bit;
    // An inverted mask within a plain one tests 3 and wants 1.
    if (!rule.inverted) inside.wanted |= bit;
    setMasks(inside);
    drawInside();
    setMasks(outer);
}

// Must run before the new bit enters masks_.taken, or the clear would pass it over. It wipes all
// free bits together, so a mask nested in this one finds its bit clean and needs no clear of its
// own.
void Renderer::clearStencilBit(unsigned bit) {
    if (dirtyStencilBits_ & bit) {
        const Rect view = view_;
        const unsigned unused = allStencilBits & ~masks_.taken;
        // The clear obeys the scissor, while the dirty bits are tracked for the whole region, so
        // the view is widened first.
        setView(wholeView_);
        if (cpu_) cpu_->clearStencil(unused);
        if (!target_.record && !onCpu()) {
            glStencilMask(unused);
            glClear(GL_STENCIL_BUFFER_BIT |
                    GL_DEPTH_BUFFER_BIT);  // they share memory: both at once is quicker
        }
        setView(view);
        dirtyStencilBits_ &= ~unused;
    }
    dirtyStencilBits_ |= bit;
}

void Renderer::setMasks(const Masks& masks) {
    flush();
    masks_ = masks;
    if (target_.record) return;
    if (onCpu()) {
        if (cpu_) cpu_->setMasks({masks.tested, masks.wanted, masks.written, masks.threshold});
        return;
    }
    const GLboolean seen = masks.written == 0;
    glColorMask(seen, seen, seen, seen);
    if (masks.taken == 0) return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    glStencilMask(masks.written);
    // The written bit is not among the tested ones, so it leaves the comparison alone and only
    // supplies the value that GL_REPLACE stores.
    glStencilFunc(GL_EQUAL, static_cast<GLint>(masks.wanted | masks.written), masks.tested);
    glStencilOp(GL_KEEP, GL_KEEP, seen ? GL_KEEP : GL_REPLACE);
}

}  // namespace zuvo
