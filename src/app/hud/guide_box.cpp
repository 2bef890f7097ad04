/*
 * Draws the box picture twice, as the sprite itself and as its child, so that both slide in
 * together.
 */
#include "app/hud/guide_box.h"

#include "app/shared_state/characters.h"

namespace zuvo {

GuideBox::GuideBox(Vec2 from, Vec2 to) : Sprite("CharacterBox.png") {
    at(from).z(50).run(delay(1.0), moveTo(1.0, to));
    add<Sprite>("CharacterBox.png").at(size().centre()).z(5);
}

void GuideBox::seatGuide(float x) {
    addGuide(*this, {x, 0});
}

}  // namespace zuvo
