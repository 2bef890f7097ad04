// Boats sail up a river, each with a picture or a word on its sail. The child taps those that match the sign
// on the bank. Five end the worksheet.
#pragma once

#include "activities/character_worksheets/item_entry.h"
#include "activities/common/passing_items.h"
#include "app/hud/activity_character.h"
#include "engine/scene/scene.h"

namespace zuvo {

class Boat : public Sprite {
public:
    explicit Boat(const Item& item);

    bool right() const { return right_; }

    Node* cargo = nullptr;

private:
    const bool right_;
};

class boat_view : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    boat_view(Worksheet worksheet, KeyPrefixVariant variant, ItemEntry entry);

private:
    void showAnswer();
    void tintHindi(Node& item) const;

    void landOnTheBank();
    void sendBoat();

    PassingItems::Reply sailAway(Node& boat);
    PassingItems::Reply refuse(Node& boat);
    void celebrate();

    const KeyPrefixVariant variant_;
    const ItemEntry entry_;
    Worksheet worksheet_;
    StarCount& hud_;
    PassingItems& boats_;
    Particles& rightParticle_;
    ActivityCharacter& boy_;
    int boatCount_ = 0;
};

}  // namespace zuvo
