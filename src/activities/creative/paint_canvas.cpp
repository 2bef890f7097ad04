/*
 * Each finger move is stamped into the render texture as a line of dots, and a flag with a timer
 * spaces the pencil sound. stroke handles the moves and strokeEnded the end of the touch, while
 * maskBackground builds the cover that lies over the paint.
 */
#include "activities/creative/paint_canvas.h"

#include <cmath>

#include "engine/render/clipping_node.h"
#include "engine/render/sprite.h"

namespace zuvo {
namespace {

constexpr Seconds pencilSoundLength = 1.34;
constexpr float holeThreshold = 0.05f;

}  // namespace

PaintCanvas::PaintCanvas(PencilSound rule) : Chainable(frame::size), rule_(rule) {
    at(frame::centre);
}

// The outer node keeps the drawing within the background's own shape. The inner one is inverted,
// so the background is left out wherever the returned stencil has a picture; until one is added
// there are no holes.
Node& PaintCanvas::maskBackground(Layer& activity, const std::string& background, int z) {
    auto picture = std::make_unique<Sprite>(background);
    picture->anchor({0, 0}).at({0, 0});
    // The size is read now because the sprite is moved into the inner node below.
    const Size size = picture->size();

    auto& outer = activity.add<ClippingNode>().anchor({0.5, 0.5}).at(frame::centre).z(z);
    outer.setSize(size);
    outer.stencil().add<Sprite>(background).anchor({0, 0}).at({0, 0});
    auto& inner = outer.add<ClippingNode>().inverted(true).alphaThreshold(holeThreshold).z(100);
    inner.setSize(size);
    inner.add(std::move(picture)).z(100);
    return inner.stencil();
}

bool PaintCanvas::stroke(const Touch& touch) {
    const float length = (touch.point - touch.previous).length();
    if (rule_ == PencilSound::whilePainting && length > 1 && !soundPlaying_) startPencilSound();
    stampSegment(touch.point, touch.previous);
    if (rule_ == PencilSound::overPicture) {
        if (!soundArea_.contains(touch.point)) {
            audio::stop(pencilSound_);
        } else if (!soundPlaying_) {
            startPencilSound();
        }
    }
    return length > 1;
}

void PaintCanvas::strokeEnded() {
    audio::stop(pencilSound_);
    // Under the other rule the flag is left to the timer, so quick new touches cannot bring the
    // bursts closer together.
    if (rule_ == PencilSound::overPicture) soundPlaying_ = false;
}

void PaintCanvas::startPencilSound() {
    soundPlaying_ = true;
    pencilSound_ = audio::play("pencil_color.ogg");
    after(pencilSoundLength, &PaintCanvas::allowPencilSound);
}

// Dots one unit apart, the first on the touch; the stretch short of the last point was stamped by the
// move before. The dots are kept from move to move, since a swipe across the frame takes more than a
// thousand.
void PaintCanvas::stampSegment(Vec2 current, Vec2 previous) {
    const float length = (previous - current).length();
    // This also keeps a length of zero out of the division below.
    if (length <= 1) return;
    const auto count = static_cast<std::size_t>(std::trunc(length));
    while (dots_.size() < count) dots_.push_back(&brush_.add<Sprite>("dummy_dot.png"));
    for (std::size_t k = 0; k < dots_.size(); ++k) {
        Sprite& dot = *dots_[k];
        // Dots left over from a longer move are hidden, or they would be stamped again. A move of
        // 3.7 units shows three dots, at 0, 1 and 2 units from the touch.
        dot.visible(k < count);
        dot.tint(colour_).at(current + (previous - current) * (static_cast<float>(k) / length));
    }
    paint(brush_);
}

}  // namespace zuvo
