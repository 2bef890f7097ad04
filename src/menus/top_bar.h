// The bar across the top of the subject map: the child's photo, the report and logout buttons, a greeting
// and the play time left. Its four panels slide in from the left after a second.
#pragma once

#include "engine/text/label.h"
#include "engine/ui/button.h"

namespace zuvo {

class TopBar : public Node {
public:
    TopBar(Button::Handler onReport, Button::Handler onLogout);

    Button& reportItem() const { return *reportItem_; }
    Button& logoutItem() const { return *logoutItem_; }

private:
    // It starts out of view at the first of `stops`, and slides to each of the others in turn.
    Sprite& addPanel(const std::string& picture, const std::vector<float>& stops);

    void addClock();
    void addGreeting();
    void updateTime();

    Label* clockLabel_ = nullptr;
    Button* reportItem_ = nullptr;
    Button* logoutItem_ = nullptr;
};

}  // namespace zuvo
