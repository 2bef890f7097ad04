// The companion brings out a tablet with two cards on it, each a picture or a word. One hops, the other turns
// over, and each speaks when it is tapped. There is no goal; the Done button ends it.
#pragma once

#include "app/activity_key.h"
#include "app/hud/star_count.h"
#include "engine/particles/particles.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton.h"

namespace zuvo {

class flashcard_alphabet : public Layer {
public:
    struct Card {
        enum class Type { label = 0, picture = 1 };  // a card of any other type is never shown

        Type type;
        std::string name;  // the label's text, or the picture's file
        float scale;       // of a label, its font size
        std::string sound;
    };

    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    flashcard_alphabet(Worksheet worksheet, Card hopping, Card turning);

private:
    // A card on the tablet, once it has been added.
    struct Shown {
        Node* node = nullptr;
        bool out = false;  // it has sprung onto the tablet, and speaks when tapped
    };

    void showTablet();
    Node* addCard(const Card& card);
    Action springIn(Seconds wait, Vec2 position, Shown& shown);
    void presenterTaps();
    void sayInstruction();

    void react(const Touch& touch);
    void speak(const Node& node, const Card& card);

    const Card hopping_;
    const Card turning_;
    Shown hoppingCard_;
    Shown turningCard_;
    Skeleton& presenter_;
    Layer& tablet_;
    Particles& burst_;
    Worksheet worksheet_;
    StarCount& hud_;
};

}  // namespace zuvo
