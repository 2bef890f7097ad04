/*
 * Draws any rounded box from one white disc, tinted with the colour and cut into nine pieces. The
 * disc is made in memory on first need and shared by the brushes alive at the time.
 */
#include "engine/ui/rounded_brush.h"

#include <algorithm>
#include <array>

namespace zuvo {
namespace {

constexpr int discRadius = 40;

Image whiteDisc() {
    Image image{2 * discRadius, 2 * discRadius};
    for (int y = -discRadius; y < discRadius; ++y) {
        for (int x = -discRadius; x < discRadius; ++x) {
            const float coverage =
                std::clamp(discRadius + 0.5F - Vec2{x + 0.5, y + 0.5}.length(), 0.0F, 1.0F);
            image.pixels.push_back(colours::white.withAlpha(static_cast<int>(255 * coverage)));
        }
    }
    return image;
}

}  // namespace

RoundedBrush::RoundedBrush() {
    static std::weak_ptr<Texture> shared;
    disc_ = shared.lock();
    // `disc_` must be assigned first, as the weak pointer alone would let the new texture go. Once
    // the last brush is gone, the next one makes a new disc.
    if (!disc_) shared = disc_ = Texture::of(whiteDisc());
}

// The disc is cut in nine: its quarters make the corners, and its middle is stretched between them.
void RoundedBrush::fill(Renderer& renderer, const Rect& box, float radius, Colour colour,
                        const Transform& toTarget) const {
    // The middle strip is one pixel wide, between two pixel centres, so stretching it stays
    // opaque. If the radius is half the height, the middle row has no height and the corners meet.
    constexpr std::array<float, 4> cuts{0, discRadius - 0.5F, discRadius + 0.5F, 2 * discRadius};
    const std::array xs{box.left(), box.left() + radius, box.right() - radius, box.right()};
    const std::array ys{box.top(), box.top() - radius, box.bottom() + radius, box.bottom()};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect place = Rect::between({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
            const Rect source = Rect::between({cuts[column], cuts[row]}, {cuts[column + 1], cuts[row + 1]});
            renderer.draw(*disc_, {place, source, colour}, toTarget);
        }
    }
}

}  // namespace zuvo
