// A picture that acts when a touch ends on it. It swallows its touches, and takes none while it is hidden
// or disabled. A menu of one item is simply a button.
#pragma once

#include "engine/render/sprite.h"

namespace zuvo {

class Button : public Chainable<Button, Sprite> {
public:
    using Handler = std::function<void()>;

    explicit Button(const std::string& picture, Handler onPress = {});
    Button(const std::string& picture, const std::string& pressedPicture, Handler onPress);

    Button& onPress(Handler handler);
    Button& pictures(const std::string& picture, const std::string& pressedPicture);
    Button& enabled(bool value);
    bool enabled() const { return enabled_; }

    TouchClaim touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchForgotten() override { held_ = false; }

protected:
    Button() = default;  // for one that draws itself

    bool held() const { return held_; }
    void draw(Renderer& renderer, const Transform& toTarget) override;

private:
    bool takes(const Touch& touch) const;

    Handler handler_;
    std::shared_ptr<Texture> pressedPicture_;
    bool enabled_ = true;
    bool held_ = false;
};

// Holds buttons, which stand at its position unless they are moved. Its opacity and tint reach them, and
// while it is disabled they all are.
class Menu : public Chainable<Menu> {
public:
    Menu();

    Menu& enabled(bool value);
    bool enabled() const { return enabled_; }

private:
    bool enabled_ = true;
};

}  // namespace zuvo
