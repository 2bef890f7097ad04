// Shadow matching: pictures or words lie on a panel, and their shadows in the scene above. After a hand has
// shown how, the child drags each onto its own shadow.
#pragma once

#include "activities/common/drag.h"
#include "activities/flash_and_picture/shadow_entry.h"
#include "app/hud/star_count.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

namespace zuvo {

// Either the sprites or the words are shown. Hidden or not, the sprites are the touch and drop areas.
struct ShadowItem {
    Sprite& shadow;
    Label& shadowWord;
    Sprite& object;
    Label& objectWord;

    bool free = true;  // it can be picked up: it is neither on its shadow nor on its way home

    // How an object looks that was let go.
    static constexpr int freeOpacity = 255;
    static constexpr int droppedOpacity = 254;
};

class Match_The_Shadow : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    Match_The_Shadow(Worksheet worksheet, const ShadowEntry& entry);

    const std::vector<ShadowItem>& items() const { return items_; }

private:
    void addScenery();
    void addItem(const ShadowEntry::Item& item);
    void placeObjects(const std::vector<Vec2>& slots);
    void placeShadows(const std::vector<Vec2>& slots);
    void demonstrate(const ShadowItem& item);

    void search(const Touch& touch);
    void pickUp(ShadowItem& item, const Touch& touch);
    void drop(const Touch& touch);
    void settle(const ShadowItem& item);
    void sendBack(ShadowItem& item, Vec2 home);

    Worksheet worksheet_;
    StarCount& hud_;
    Particles& sparkle_;
    std::vector<ShadowItem> items_;
    Drag drag_;               // the object, and its word with it
    float restingScale_ = 1;  // of the held object, before it took its shadow's size
    std::size_t matched_ = 0;
};

}  // namespace zuvo
