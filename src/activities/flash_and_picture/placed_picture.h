// A picture that a data list puts somewhere in a scene.
#pragma once

#include "engine/render/sprite.h"

namespace zuvo {

struct PlacedPicture {
    std::string file;
    Vec2 position;
    float scale = 1;

    Sprite& addTo(Node& parent) const { return parent.add<Sprite>(file).at(position).scale(scale); }
};

}  // namespace zuvo
