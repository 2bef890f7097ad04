// The boy and the girl fly in and land side by side. The one that the child taps dances, and is their
// companion from then on; the other flies away.
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton.h"

namespace zuvo {

class Character_Selection : public Layer {
public:
    static ScenePtr createScene();
    Character_Selection();

private:
    Sprite& addShadow(Vec2 position);
    Skeleton& addCharacter(const std::string& name, Vec2 position);

    void landCharacters();
    void shakeWholePhase();
    void enableTouches();

    void choose(const Touch& touch);
    void chooseBoy();
    void chooseGirl();
    void boyCharacterDance();
    void girlCharacterDance();
    void dance(Skeleton& character, Sprite& shadow, Vec2 shadowPlace);
    void navigateToMainScreen();

    Sprite& panelBack_;
    Sprite& rays_;
    Sprite& title_;
    Sprite& boyShadow_;
    Sprite& girlShadow_;
    Skeleton& boy_;
    Skeleton& girl_;
};

}  // namespace zuvo
