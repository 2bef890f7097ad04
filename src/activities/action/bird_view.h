// The bubble catch: the child's character flies through a sky that scrolls without end, while bubbles with
// pictures or words float towards it in two lanes. A finger steers it up and down; catching the bubble of
// the target counts towards five, catching any other costs a star.
#pragma once

#include <vector>

#include "app/activity_key.h"
#include "app/hud/activity_feedback.h"
#include "app/hud/star_count.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"

namespace zuvo {

struct BirdItem {
    std::string name;  // a picture's file, or the word
    bool word = false;
    int size = 0;  // the picture's longest side in the bubble
};

struct BirdEntry {
    std::vector<BirdItem> items;  // the first is the target
    std::string hintSound;        // empty for none
};

class Bubble : public Chainable<Bubble, Sprite> {
public:
    Bubble(const std::string& frame, int item) : Chainable(frame), item(item) {}

    const int item;  // 0 is the target
    bool caught = false;
};

class Bird_View : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    Bird_View(Worksheet worksheet, BirdEntry entry);

    static constexpr int goal = 5;
    static constexpr float lowest = 415;  // the bird flies strictly between these
    static constexpr float highest = 700;
    static constexpr std::array<float, 2> lanes{620, 464};

    const Node& bird() const { return carrier_; }

private:
    void addSky();
    void addSign();
    Node& addContent(Node& holder, const BirdItem& item, float fontSize, int size);

    void releaseBubble();
    void catchTouchedBubbles();
    void catchBubble(Bubble& bubble);
    void fly(const Touch& touch);
    void forget(const Bubble& bubble) { inSky_[static_cast<std::size_t>(bubble.item)] = nullptr; }

    const BirdEntry entry_;
    Worksheet worksheet_;
    StarCount& hud_;
    Sprite& carrier_;
    Label* counter_ = nullptr;
    std::vector<Bubble*> inSky_;  // by item: its bubble on screen, or none
    int nextLane_ = 1;
    int catchCount_ = 0;
};

}  // namespace zuvo
