/*
 * Remembers where the node has been and draws one sprite repeatedly along that trail, fainter with
 * age. Points are added at the back and expire at the front.
 */
#include "engine/render/motion_streak.h"

#include <algorithm>

namespace zuvo {

MotionStreak::MotionStreak(Look look) : look_(std::move(look)), dab_(look_.texture) {
    const Size size = dab_.size();
    // A texture without a size would mean a division by zero.
    if (size.width > 0) dab_.scale(look_.width / size.width);
    dab_.tint(look_.colour);
    wantUpdates();
}

void MotionStreak::update(Seconds elapsed) {
    for (Point& point : trail_) point.age += elapsed;
    while (!trail_.empty() && trail_.front().age >= look_.fade) trail_.pop_front();
    // An empty trail gets a point even at rest.
    if (trail_.empty() || (position() - trail_.back().place).length() >= look_.minimumSegment) {
        trail_.push_back({position()});
    }
}

// Dabs close enough together to read as one stroke, from the oldest point to where the streak is now.
void MotionStreak::draw(Renderer& renderer, const Transform& toTarget) {
    if (trail_.empty()) return;
    const Vec2 here = position();
    const float step = std::max(look_.width / 3, 1.F);
    const auto dab = [&](Vec2 place, Seconds age) {
        // At half the fade time an alpha of 200 becomes 100.
        const double left = std::clamp(1 - age / look_.fade, 0.0, 1.0);
        // The trail is in the parent's space, so the node's own position is taken off.
        dab_.at(place - here).opacity(static_cast<int>(look().alpha * left));
        dab_.render(renderer, toTarget);
    };
    for (std::size_t index = 0; index < trail_.size(); ++index) {
        const Point& from = trail_[index];
        const Point to = index + 1 < trail_.size() ? trail_[index + 1] : Point{here, 0};
        const float length = (to.place - from.place).length();
        // A width of 30 gives a step of 10, and a length of 45 four dabs. A segment leaves out its
        // end, where the next begins; the last dab closes the stroke.
        const int dabs = std::max(1, static_cast<int>(length / step));
        for (int at = 0; at < dabs; ++at) {
            const float share = static_cast<float>(at) / static_cast<float>(dabs);
            dab(from.place + (to.place - from.place) * share, from.age + (to.age - from.age) * share);
        }
    }
    dab(here, 0);
}

}  // namespace zuvo
