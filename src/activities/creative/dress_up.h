// The season dress-up: the child stands before a wardrobe, and each button at the right puts on the next
// of five variants of one garment for summer, the monsoon or winter. Done ends the free play.
#pragma once

#include <string>
#include <vector>

#include "activities/creative/outfit_slots.h"
#include "app/activity_key.h"
#include "app/hud/star_count.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

namespace zuvo {

class DressUp : public Layer {
public:
    enum class Replaces { nothing, top, trousers, shoes, topAndTrousers };
    struct GarmentButton {
        std::string icon;
        Garment garment;
        Replaces replaces = Replaces::nothing;
        Vec2 sparkle;
    };

    static ScenePtr createScene(const ActivityKey& season, Worksheet worksheet = {});
    DressUp(Worksheet worksheet, std::vector<GarmentButton> buttons, bool girl);

    Sprite& button(int number) { return *buttons_.at(number - 1); }  // 1 at the top
    int buttonCount() const { return static_cast<int>(buttons_.size()); }
    const OutfitSlots& outfit() const { return outfit_; }

private:
    void addButtons();
    void slideButtonsIn();
    void press(const Touch& touch);
    void release(const Touch& touch);
    void changeGarment(std::size_t index);
    void idleGesture();

    Worksheet worksheet_;
    StarCount& hud_;
    Sprite& background_;
    Skeleton& child_;
    OutfitSlots outfit_;
    Particles& sparkle_;
    std::vector<GarmentButton> garments_;
    std::vector<Sprite*> buttons_;
    std::vector<Sprite*> icons_;
    std::vector<bool> arrived_;  // of each button: it has slid in, and takes a press
    std::vector<int> worn_;      // the variant that each button puts on next, from 0
    int pushed_ = -1;            // the button under the finger, if any
    bool girl_;
};

}  // namespace zuvo
