// A picture that a data list puts somewhere in a scene.
#pragma once

#include "engine/render/sprite.h"

namespace zuvo {

struct PlacedPicture {
    std::string file;
    Vec2 position;
    float scale = 1;

    Sprite& addTo(Node& parent) const { return parent.add<Sprite>(file).at(position).scale(scale); }

    // Not when its file is missing, its scale is 0, or it lies outside.
    bool canBeTouchedIn(const Rect& area) const {
        const Rect box = Sprite(file).at(position).scale(scale).box();
        return box.contains(position) && box.meets(area);
    }
};

}  // namespace zuvo
