// The pointing hand that shows the child what to do. Its position is that of its fingertip, and it comes
// from the lower right. Whatever else an activity wants of it is an ordinary action.
#pragma once

#include "engine/render/sprite.h"

namespace zuvo {

class HintHand : public Chainable<HintHand, Sprite> {
public:
    explicit HintHand(const std::string& picture = "tuvina_Hand.png");

    // Shows itself and, again and again, presses twice at one place and slides to the other.
    void showDrag(Vec2 from, Vec2 to);

    // The child has understood.
    void dismiss();

    static Action pressTwice();
};

}  // namespace zuvo
