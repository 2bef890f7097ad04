// The sandwich maker: nine steps on a serving dish, each ingredient taken from a plate that comes in when
// its turn comes: bread, butter rubbed on with a knife, tomato, onion, cucumber, coriander, cheese, sauce
// from a bottle and bread on top. A drop beside the sandwich goes back, and costs nothing.
#pragma once

#include <array>
#include <vector>

#include "activities/common/drag.h"
#include "activities/common/hint_hand.h"
#include "app/hud/activity_character.h"
#include "app/hud/star_count.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

namespace zuvo {

class sandwich_view : public Layer {
public:
    static constexpr int steps = 9;
    enum Step { bottomBread = 1, butter, tomato, onion, cucumber, coriander, cheese, sauce, topBread };

    static ScenePtr createScene(Worksheet worksheet = {});
    explicit sandwich_view(Worksheet worksheet);

    // What the finger takes at this step: a piece on its plate, the knife or the bottle.
    Sprite& taken(int step) { return *taken_.at(static_cast<std::size_t>(step - 1)); }
    Sprite& layer(int step) { return *layers_.at(static_cast<std::size_t>(step - 1)); }
    int stepsDone() const { return stepsDone_; }
    int held() const;  // the step whose item the finger holds, 0 for none

private:
    void addPlates();
    void pickUp(const Touch& touch);
    void drag(const Touch& touch);
    void drop(const Touch& touch);
    bool pick(int step, const Touch& touch);
    bool dropsRight(int step);
    void completeStep();
    void nextPlate(int step);
    void pourSauce();
    void hint();
    void boySad();

    Worksheet worksheet_;
    StarCount& hud_;
    ActivityCharacter* character_ = nullptr;
    std::array<Sprite*, steps> layers_{};
    std::array<Sprite*, steps> plates_{};  // the bottle stands for the sauce's plate
    std::array<Sprite*, steps> taken_{};
    int butterSpread_ = 0;  // as the butter's opacity shows it
    std::array<std::vector<Sprite*>, steps> pieces_{};
    Particles* stepBurst_ = nullptr;
    Particles* finalBurst_ = nullptr;
    HintHand* hand_ = nullptr;
    Drag drag_;
    int stepsDone_ = 0;
    bool pouring_ = false;  // the bottle is on its way out, and cannot be taken again
};

}  // namespace zuvo
