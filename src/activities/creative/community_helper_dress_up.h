// The community helpers: six buttons at the sides, each of which puts one helper's whole costume on the
// child at once. Done ends the free play.
#pragma once

#include <array>
#include <vector>

#include "activities/creative/outfit_slots.h"
#include "app/hud/star_count.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

namespace zuvo {

class Community_Helper_DressUp : public Layer {
public:
    static constexpr int helpers = 6;  // carpenter, police officer, chef, doctor, firefighter, teacher

    static ScenePtr createScene(Worksheet worksheet = {});
    Community_Helper_DressUp(Worksheet worksheet, bool boy);

    Sprite& button(int index) { return *buttons_.at(static_cast<std::size_t>(index)); }  // from 0
    Sprite& icon(int index) { return *icons_.at(static_cast<std::size_t>(index)); }
    const OutfitSlots& outfit() const { return outfit_; }
    std::vector<std::string> costume(int index) const;

private:
    void addButtons();
    Action restStep(int index);  // the button takes a press again
    void press(const Touch& touch);
    void hideCostumes();
    void releaseButtons();
    void idleAnimation();

    Worksheet worksheet_;
    StarCount& hud_;
    Sprite& background_;
    Skeleton& child_;
    OutfitSlots outfit_;
    Particles* sparkle_ = nullptr;
    std::array<Sprite*, helpers> buttons_{};
    std::array<Sprite*, helpers> icons_{};
    std::array<bool, helpers> resting_{};  // arrived, and not pressed in the last 0.3 s: it takes a press
    bool boy_;
};

}  // namespace zuvo
