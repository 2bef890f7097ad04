/*
 * Keeps one offset and moves it in one of three ways per frame: a finger comes before a journey,
 * and a journey before coasting. Dragging sets the offset directly while `advance` works out the
 * speed, which remains after `release` for `coast` to use. Grabbing or jumping ends a journey.
 */
#include "engine/ui/scroll_motion.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zuvo {
namespace {

constexpr float give = 0.5F;  // beyond an end, the content follows the finger by this much
constexpr float fastest = 3000;
constexpr float slowest = 10;

// How fast things die away, as exponents for one second.
constexpr float speedMemory = 25;
constexpr float friction = 3;
constexpr float frictionBeyondEnd = 30;
constexpr float spring = 12;

}  // namespace

float ScrollMotion::within(float offset) const {
    // The range must not be negative, or the clamp has no meaning.
    return std::clamp(offset, 0.0F, range_);
}

void ScrollMotion::setRange(float range) {
    range_ = range;
    jumpTo(0);
}

void ScrollMotion::jumpTo(float offset) {
    offset_ = within(offset);
    speed_ = 0;
    journey_.reset();
}

void ScrollMotion::travelTo(float offset, Seconds duration) {
    // Jumping to the present offset stops any movement and brings it back within the ends before
    // the journey starts from there.
    jumpTo(duration > 0 ? offset_ : offset);
    if (duration > 0) journey_ = {offset_, within(offset), duration};
}

void ScrollMotion::grab() {
    // Undoes `give`: content 20 beyond an end counts as 40 of finger travel, so it does not leap
    // when caught.
    grabbedAt_ = within(offset_) + (offset_ - within(offset_)) / give;
    speed_ = 0;
    draggedThisFrame_ = 0;
    journey_.reset();
}

// Takes the whole distance since the grab, not the latest step. Wanted at -40, the content reaches
// -20.
void ScrollMotion::dragBy(float sinceGrab) {
    if (!grabbedAt_) return;
    const float wanted = *grabbedAt_ + sinceGrab;
    const float reached = std::lerp(within(wanted), wanted, give);
    draggedThisFrame_ += reached - std::exchange(offset_, reached);
}

void ScrollMotion::advance(Seconds elapsed) {
    const auto time = static_cast<float>(elapsed);
    if (time <= 0) return;
    if (grabbedAt_) {
        const float latest = std::clamp(std::exchange(draggedThisFrame_, 0) / time, -fastest, fastest);
        // At 60 frames a second about a third of the speed comes from the newest frame. A finger
        // that rests adds zeros, so letting go then hardly glides.
        speed_ = std::lerp(latest, speed_, std::exp(-speedMemory * time));
    } else if (journey_) {
        travel(elapsed);
    } else if (speed_ != 0 || offset_ != within(offset_)) {
        coast(time);
    }
}

void ScrollMotion::travel(Seconds elapsed) {
    journey_->elapsed += elapsed;
    const Seconds left = std::max(1 - journey_->elapsed / journey_->duration, 0.0);
    // Halfway through the time, 1/32 of the distance is left. At the end the factor is 0, which
    // lands exactly on `to`.
    offset_ = std::lerp(journey_->to, journey_->from, static_cast<float>(std::pow(left, 5)));
    if (left == 0) journey_.reset();
}

void ScrollMotion::coast(float elapsed) {
    offset_ += speed_ * elapsed;
    const float beyond = offset_ - within(offset_);
    // Exponentials of the elapsed time make the slowing independent of the frame rate.
    speed_ *= std::exp(-(beyond == 0 ? friction : frictionBeyondEnd) * elapsed);
    if (std::abs(speed_) < slowest) speed_ = 0;
    // Less than half a unit beyond an end snaps to it; 100 beyond shrinks to about 30 in a tenth
    // of a second.
    offset_ = within(offset_) + (std::abs(beyond) < 0.5F ? 0 : beyond * std::exp(-spring * elapsed));
}

}  // namespace zuvo
