#include "engine/render/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"

namespace zuvo {
namespace {

struct Stretch {
    float start;
    float length;
};

// It grows to both sides of the midpoint; at an edge of the picture, to the other side alone.
Stretch shownOf(float whole, float midpoint, float changeRate, float percentage) {
    const float length = whole * std::lerp(1.F, percentage / 100, std::clamp(changeRate, 0.F, 1.F));
    return {std::clamp(whole * midpoint - length / 2, 0.F, whole - length), length};
}

}  // namespace

ProgressBar::ProgressBar(const std::string& file, Vec2 midpoint, Vec2 changeRate)
    : file_(file), texture_(Texture::load(file)), midpoint_(midpoint), changeRate_(changeRate) {
    setSize(texture_->size());
    anchor({0.5, 0.5});
}

ProgressBar& ProgressBar::percentage(float value) {
    percentage_ = std::clamp(value, 0.F, 100.F);
    changed();
    return *this;
}

void ProgressBar::draw(Renderer& renderer, const Transform& toTarget) {
    const auto [width, height] = texture_->size();
    const Stretch across = shownOf(width, midpoint_.x, changeRate_.x, percentage_);
    const Stretch up = shownOf(height, midpoint_.y, changeRate_.y, percentage_);
    const Rect place{{across.start, up.start}, {across.length, up.length}};
    const Rect source{{place.left(), height - place.top()}, place.size};
    renderer.draw(*texture_, {place, source, look()}, toTarget);
}

}  // namespace zuvo
