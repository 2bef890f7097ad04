// The snack maker: ten ingredients go into the dish one at a time, in a fixed order, and then the spoon
// stirs the bhel. Only the ingredient whose turn it is can be picked up; anywhere but the dish, it slides
// back. Nothing is wrong.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "activities/common/drag.h"
#include "activities/common/hint_hand.h"
#include "app/hud/star_count.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton.h"

namespace zuvo {

class Bhel_Maker : public Layer {
public:
    static constexpr int spoon = 11;

    static ScenePtr createScene(Worksheet worksheet = {});
    explicit Bhel_Maker(Worksheet worksheet);

    Sprite& item(int number) { return *items_.at(static_cast<std::size_t>(number - 1)); }  // 1 to 11
    int turn() const { return turn_; }  // the item that can be picked up now; 0 once the bhel is stirred
    const Node& dropZone() const { return dropZone_; }
    Sprite& dishLayer(int number) { return *dishLayers_.at(static_cast<std::size_t>(number - 1)); }
    const Sprite& mixture() const { return mixture_; }

private:
    void addBackground();
    void addCharacter();
    void addItems();
    void pickUp(const Touch& touch);
    void drag(const Touch& touch);
    void letGo(const Touch& touch);
    void drop(int number);
    void showerPieces(int number);
    void fillStep(int number);
    void pourFrom(int number);
    void pouredFrom(int number);
    void endStep(int number, bool praised);
    void giveTurn(int number);
    void stir();
    void mixNextStep();
    void showDone();
    void idleRaisedBrows();
    void randomIdle();
    void clapThenIdle();
    void sayInstruction();

    Worksheet worksheet_;
    StarCount& hud_;
    Skeleton* character_ = nullptr;
    std::vector<Sprite*> dishLayers_;
    std::vector<int> dishFill_;  // of each layer, from 0 to 255, as its opacity shows it
    Sprite& mixture_;
    Sprite& dropZone_;
    std::vector<Sprite*> items_;
    Sprite* stream_ = nullptr;
    HintHand* hand_ = nullptr;
    int turn_ = 1;
    Drag drag_{10};
    int activeItem_ = 0;
    int mixStep_ = 0;
};

}  // namespace zuvo
