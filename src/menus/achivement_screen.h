// The certificate of the chosen subtopic, with its grade and a button to share it as a picture. On the report
// path it is a scene; otherwise it lies over the star screen, and its Home button only takes it away.
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

namespace zuvo {

class AchivementScreen : public Layer {
public:
    static ScenePtr createScene();
    AchivementScreen();

private:
    void fillIn(std::string_view grade);
    void write(const std::string& text, float fontSize, Vec2 position, float widest);
    void addButtons();
    void turnAway();

    void homeAction();
    void shareAction();

    Sprite* certificateSprite_ = nullptr;
};

}  // namespace zuvo
