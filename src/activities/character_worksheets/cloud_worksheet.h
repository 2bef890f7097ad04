// Tap the cloud: twelve clouds hang in the sky, each with a picture or a word. The child taps one that
// matches the board, a boy walks under it, and it rains its item down to him. Five end the worksheet.
#pragma once

#include "activities/character_worksheets/cloud_entry.h"
#include "activities/character_worksheets/walking_boy.h"
#include "activities/common/passing_items.h"
#include "engine/scene/scene.h"

namespace zuvo {

class Cloud : public Sprite {
public:
    Cloud(int dataTag, Node& carried);

    bool right() const { return right_; }

    // A cloud that was touched rests for two seconds, so that one mistake does not count twice.
    void rest();
    bool resting() const { return resting_; }

    Node& item;  // not a child: it keeps still while the cloud breathes, and outlives it

private:
    const bool right_;
    bool resting_ = false;
};

class cloud_worksheet : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    cloud_worksheet(Worksheet worksheet, KeyPrefixVariant variant, CloudEntry entry);

private:
    void addClouds();
    Node& addCargo(const Item& item, Vec2 slot);
    void addBoard();

    void select(const Touch& touch);
    void judge(const Touch& touch);
    PassingItems::Reply walkUnder(Node& cloud);
    void rainOn(Cloud& cloud);
    PassingItems::Reply refuse(Node& cloud);
    void celebrate() { hud_.finish(2.5); }

    const KeyPrefixVariant variant_;
    const CloudEntry entry_;
    Worksheet worksheet_;
    StarCount& hud_;
    PassingItems& answers_;
    Particles& rain_;
    Particles& burst_;
    WalkingBoy* boy_ = nullptr;
    std::vector<Cloud*> clouds_;  // those that have not rained, in the entry's order
    Cloud* selected_ = nullptr;
};

}  // namespace zuvo
