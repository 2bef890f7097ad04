/*
 * Builds the hint from one endless action, which showDrag replaces and dismiss ends.
 */
#include "activities/common/hint_hand.h"

namespace zuvo {

HintHand::HintHand(const std::string& picture) : Chainable(picture) {
    anchor({0.75, 1}).rotation(-50);
}

void HintHand::showDrag(Vec2 from, Vec2 to) {
    stopActions();
    // An earlier hint may have been stopped in mid-fade, so full opacity is restored.
    at(from).opacity(255).show();
    run(forever(pressTwice(), moveTo(1.5, to), fadeOut(0.2), place(from), fadeIn(0.2)));
}

void HintHand::dismiss() {
    stopActions();
    hide();
}

Action HintHand::pressTwice() {
    return repeat(2, scaleTo(0.2, 0.9), scaleTo(0.2, 1));
}

}  // namespace zuvo
