// A node whose children ripple as if seen through moving water. The ripple is only drawn: every box, touch
// and position stays where it is.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"

namespace zuvo {

class Canvas;

class WaveGrid : public Chainable<WaveGrid> {
public:
    // `area`, in its own space, is what ripples; children outside it are not drawn.
    WaveGrid(Rect area, int columns, int rows);
    ~WaveGrid() override;

    // In every `period`, each corner of the grid swings `waves` times by up to `amplitude` units, on both
    // axes, a little later the further up and to the right it stands.
    WaveGrid& waves(Seconds period, int waves, float amplitude);

    // Where the corner of that column and row is drawn now.
    Vec2 corner(int column, int row) const;

protected:
    void update(Seconds elapsed) override;
    void drawWithChildren(Renderer& renderer, const Transform& toTarget) override;

private:
    Rect area_;
    int columns_;
    int rows_;
    Seconds period_ = 1;
    int waves_ = 0;
    float amplitude_ = 0;
    Seconds time_ = 0;
    std::unique_ptr<Canvas> canvas_;
};

}  // namespace zuvo
