// Pop the balloon: every three seconds a balloon rises with a picture, a word, a colour or a size. The child
// taps those that match the target, and a toy catapult pops them. Five end the worksheet.
#pragma once

#include "activities/character_worksheets/balloon_gun.h"
#include "activities/character_worksheets/item_entry.h"
#include "activities/common/passing_items.h"
#include "engine/scene/scene.h"

namespace zuvo {

class Balloon : public Sprite {
public:
    explicit Balloon(const Item& item);

    const bool right;
    Node* item = nullptr;  // an empty node, when only its colour or size counts
};

class ballon_view : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    ballon_view(Worksheet worksheet, KeyPrefixVariant variant, ItemEntry entry);

    const PassingItems& balloons() const { return balloons_; }

private:
    void addScenery();
    void showTarget();

    void sendBalloon();
    Colour colourOf(const Balloon& balloon) const;
    Node& addCargo(Balloon& balloon, const Item& item) const;

    PassingItems::Reply pop(Node& balloon, Vec2 tap);
    PassingItems::Reply refuse(Node& balloon, Vec2 tap);
    void celebrate();

    const KeyPrefixVariant variant_;
    const ItemEntry entry_;
    Worksheet worksheet_;
    StarCount& hud_;
    PassingItems& balloons_;
    Particles& burst_;
    BalloonGun gun_;
    int balloonsMade_ = 0;
};

}  // namespace zuvo
