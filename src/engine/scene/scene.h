// The root of a screen. Its actions, timers and listeners start when the director makes it the running one.
#pragma once

#include "engine/scene/layer.h"

namespace zuvo {

class Scene : public Node {
public:
    explicit Scene(std::unique_ptr<Layer> screen);

    Layer& screen() const { return screen_; }
    std::string screenName() const;  // the name of the screen's class

private:
    Layer& screen_;
};

using ScenePtr = std::unique_ptr<Scene>;

// A new scene that holds a new `Screen`.
template <std::derived_from<Layer> Screen, class... Args>
ScenePtr makeScene(Args&&... args) {
    return std::make_unique<Scene>(std::make_unique<Screen>(std::forward<Args>(args)...));
}

}  // namespace zuvo
