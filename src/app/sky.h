// The sky, clouds and grass behind the account screens and the menus.
#pragma once

#include "engine/scene/layer.h"

namespace zuvo {

class Sky : public Layer {
public:
    Sky();

    Node& grass() const { return *grass_; }

private:
    Node* grass_ = nullptr;
};

}  // namespace zuvo
