#include "engine/render/wave_grid.h"

#include <cmath>
#include <numbers>

#include "engine/render/canvas.h"
#include "engine/render/renderer.h"

namespace zuvo {

WaveGrid::WaveGrid(Rect area, int columns, int rows)
    : area_(area), columns_(std::max(columns, 1)), rows_(std::max(rows, 1)) {
    wantUpdates();
}

WaveGrid::~WaveGrid() = default;

WaveGrid& WaveGrid::waves(Seconds period, int waves, float amplitude) {
    period_ = std::max(period, timeTolerance);
    waves_ = waves;
    amplitude_ = amplitude;
    return *this;
}

void WaveGrid::update(Seconds elapsed) {
    time_ = std::fmod(time_ + elapsed, period_);
    changed();
}

Vec2 WaveGrid::corner(int column, int row) const {
    const Vec2 even{area_.left() + area_.size.width * column / columns_,
                    area_.bottom() + area_.size.height * row / rows_};
    const double phase = 2 * std::numbers::pi * waves_ * time_ / period_ + (even.x + even.y) * 0.01;
    const auto swing = static_cast<float>(std::sin(phase) * amplitude_);
    return even + Vec2{swing, swing};
}

void WaveGrid::drawWithChildren(Renderer& renderer, const Transform& toTarget) {
    if (!canvas_) canvas_ = std::make_unique<Canvas>(area_.size);
    // The ripple moves every frame, and what floats on it mostly does not: only what changed among the
    // children is painted again, and only once in a frame, however many passes draw the ripple.
    renderer.paintAside([&] {
        canvas_->paintChanges([&](Renderer& aside) {
            aside.clear(colours::clear);
            const Transform fromArea = Transform::of(-area_.origin);
            for (Node* child : children()) child->render(aside, fromArea);
        });
    });
    std::vector<Vec2> corners;
    for (int row = 0; row <= rows_; ++row) {
        for (int column = 0; column <= columns_; ++column) corners.push_back(corner(column, row));
    }
    renderer.drawWarped(canvas_->texture(), columns_, rows_, corners, look(), toTarget);
}

}  // namespace zuvo
