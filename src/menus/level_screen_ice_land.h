// The worksheet map: the chosen subtopic's worksheets as numbered buttons along a river, ten to a page.
// The child drags the whole screen sideways.
#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

namespace zuvo {

class LevelScreen_IceLand : public Layer {
public:
    static ScenePtr createScene();
    LevelScreen_IceLand();

private:
    void addButton(int index, bool hasWorksheet);
    void addDottedPath();

    void press(const Touch& touch);
    void drag(const Touch& touch);
    void lift(const Touch& touch);
    void letGo();
    void showPressed(std::size_t index, bool pressed);  // the button at this index, its number with it
    void backAction();

    std::vector<Sprite*> buttons_;  // whole pages of them: those without a worksheet are dimmed
    std::vector<Node*> numbers_;    // on each button
    std::optional<std::size_t> pressed_;
    Node* backButton_ = nullptr;
};

}  // namespace zuvo
