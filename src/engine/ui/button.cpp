/*
 * Follows a touch from its start to its end and runs the handler if it ends on the button. Each
 * step asks `takes` again, so hiding or disabling the button in mid-touch also stops the press.
 * `held_` carries the state to `draw`, which swaps the picture.
 */
#include "engine/ui/button.h"

#include "engine/render/renderer.h"

namespace zuvo {

Button::Button(const std::string& picture, Handler onPress)
    : Chainable(picture), handler_(std::move(onPress)) {}

Button::Button(const std::string& picture, const std::string& pressedPicture, Handler onPress)
    : handler_(std::move(onPress)) {
    pictures(picture, pressedPicture);
}

Button& Button::onPress(Handler handler) {
    handler_ = std::move(handler);
    return *this;
}

Button& Button::pictures(const std::string& picture, const std::string& pressedPicture) {
    this->picture(picture);
    // An empty name removes the pressed picture, and the normal one then serves for both states.
    pressedPicture_ = pressedPicture.empty() ? nullptr : Texture::load(pressedPicture);
    return *this;
}

Button& Button::enabled(bool value) {
    enabled_ = value;
    return *this;
}

bool Button::takes(const Touch& touch) const {
    // Looks at the direct parent alone: a menu further up does not disable the button.
    const auto* menu = dynamic_cast<const Menu*>(parent());
    return enabled_ && (!menu || menu->enabled()) && shown() && covers(touch.point);
}

TouchClaim Button::touchBegan(const Touch& touch) {
    held_ = takes(touch);
    return held_ ? TouchClaim::swallow : TouchClaim::none;
}

void Button::touchMoved(const Touch& touch) {
    // Sliding off lifts the button, and sliding back presses it again.
    held_ = takes(touch);
}

void Button::touchEnded(const Touch& touch) {
    held_ = false;
    // A copy, since the handler may set another.
    if (const Handler handler = handler_; handler && takes(touch)) handler();
}

// The pressed picture is only drawn: the box, and with it the touch area, stays that of the normal one.
void Button::draw(Renderer& renderer, const Transform& toTarget) {
    // A width of 0 covers a button that is not held, one without a pressed picture and a picture
    // without area.
    const Size pressed = held_ && pressedPicture_ ? pressedPicture_->size() : Size{};
    if (pressed.width == 0) return Sprite::draw(renderer, toTarget);
    // The origin moves to the middle of the box, so a pressed picture of another size grows evenly
    // on all sides, and a flip mirrors it in place.
    const Transform centred = Transform::of(size().centre(), 0, {flippedX() ? -1 : 1, 1});
    renderer.draw(*pressedPicture_, {Rect::around({}, pressed), {{}, pressed}, look()}, toTarget * centred);
}

Menu::Menu() {
    passLookToChildren();
}

Menu& Menu::enabled(bool value) {
    enabled_ = value;
    return *this;
}

}  // namespace zuvo
