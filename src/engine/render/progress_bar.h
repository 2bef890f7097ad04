// A picture of which only a percentage shows, growing from its midpoint. Anchored at its centre.
#pragma once

#include "engine/scene/node.h"

namespace zuvo {

class Texture;

class ProgressBar : public Chainable<ProgressBar> {
public:
    // `midpoint` is where the bar starts, as a fraction of the picture; `changeRate` says along which axes it
    // grows: {1, 0} from side to side, {0, 1} upwards. It starts empty.
    ProgressBar(const std::string& file, Vec2 midpoint, Vec2 changeRate);

    ProgressBar& percentage(float value);  // kept within 0 and 100
    float percentage() const { return percentage_; }

    std::string name() const override { return file_; }

protected:
    void draw(Renderer& renderer, const Transform& toTarget) override;

private:
    std::string file_;
    std::shared_ptr<Texture> texture_;
    Vec2 midpoint_;
    Vec2 changeRate_;
    float percentage_ = 0;
};

}  // namespace zuvo
