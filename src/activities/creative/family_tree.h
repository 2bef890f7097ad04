// The family tree: nine family pictures wait in a row at the bottom, and each is dragged to its own frame
// on the tree. A picture dropped anywhere else goes back and counts as wrong.
#pragma once

#include <array>

#include "activities/common/drag.h"
#include "app/hud/star_count.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

namespace zuvo {

class family_tree : public Layer {
public:
    static constexpr int pictures = 9;

    static ScenePtr createScene(Worksheet worksheet = {});
    explicit family_tree(Worksheet worksheet);

    Sprite& picture(int number) { return *pictures_.at(static_cast<std::size_t>(number - 1)); }  // 1 to 9
    const Sprite& place(int number) const { return *places_.at(static_cast<std::size_t>(number - 1)); }
    bool finished() const { return hud_.finished(); }
    bool placed(int number) const { return placed_.at(static_cast<std::size_t>(number - 1)); }

private:
    void pickUp(const Touch& touch);
    void drop(const Touch& touch);
    void finishWhenAllPlaced();

    Worksheet worksheet_;
    StarCount& hud_;
    std::array<Sprite*, pictures> pictures_{};
    std::array<Sprite*, pictures> places_{};
    std::array<bool, pictures> placed_{};
    Drag drag_;
};

}  // namespace zuvo
