// A fading trail behind a moving node: it follows where the streak itself is moved, and each point of the
// trail fades out in the streak's fade time. Move it onto what it trails each frame.
#pragma once

#include <deque>

#include "engine/render/sprite.h"

namespace zuvo {

class MotionStreak : public Chainable<MotionStreak> {
public:
    struct Look {
        Seconds fade;
        float minimumSegment;  // a new point once it has moved this far from the last
        float width;
        Colour colour;
        std::string texture;  // drawn along the trail, as wide as the stroke
    };

    explicit MotionStreak(Look look);

    std::size_t points() const { return trail_.size(); }

protected:
    void update(Seconds elapsed) override;
    void draw(Renderer& renderer, const Transform& toTarget) override;

private:
    struct Point {
        Vec2 place;  // in the parent's space
        Seconds age = 0;
    };

    const Look look_;
    std::deque<Point> trail_;
    Sprite dab_;
};

}  // namespace zuvo
