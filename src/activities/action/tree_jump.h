// The tree climb: the child's character stands at the foot of a tall tree whose branches carry eight rows
// of six things. Row by row, the child taps one that matches the target on the cloud board; the character
// jumps onto it while the tree scrolls down, and it bursts into sparkles. After the eighth it flies off.
#pragma once

#include <array>

#include "activities/common/pick_object.h"
#include "app/activity_key.h"
#include "app/hud/activity_character.h"
#include "app/hud/activity_feedback.h"
#include "app/hud/star_count.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"

namespace zuvo {

struct TreeEntry {
    static constexpr int rows = 8;
    static constexpr int slots = 6;
    std::array<std::array<PickObject, slots>, rows> objects;  // by row, in data order
    PickTarget target;
    int landingOffset = 15;  // how far above its place the climber lands after the first jump
};

// What the child taps: a picture, or a word.
struct TreeObject {
    Node* node = nullptr;
    Sprite* picture = nullptr;  // null for a word
    Vec2 scale;
    bool right = false;
    bool refusing = false;  // shaking off a wrong tap
};

class Tree_Jump : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    Tree_Jump(Worksheet worksheet, ActivityKey key, TreeEntry entry);

    // The row that takes taps, 0 for the lowest; and the things of each row.
    int activeRow() const { return activeRow_; }
    const TreeObject& object(int row, int slot) const { return objects_.at(row).at(slot); }
    const ActivityCharacter& climber() const { return climber_; }

private:
    void addTree();
    void addSky();
    void addObjects();
    void addBoard();

    void judge(const Touch& touch);
    void climbTo(int row, TreeObject& object);
    void refuse(TreeObject& object);
    void particle(int row, TreeObject& object);
    void finale();
    void idleAfterJump();
    void finalAnimation();
    void sadGesture();
    void restartIdling(Seconds first);
    void landed() { climbing_ = false; }

    const ActivityKey key_;
    const TreeEntry entry_;
    const bool phonics_;
    Worksheet worksheet_;
    StarCount& hud_;
    Layer& climbLayer_;
    ActivityCharacter& climber_;
    std::array<std::array<TreeObject, TreeEntry::slots>, TreeEntry::rows> objects_{};
    Sprite* boardFrame_ = nullptr;
    Node* boardNode_ = nullptr;
    bool boardBusy_ = false;
    bool climbing_ = false;
    bool atTop_ = false;  // the last row is climbed: things take no more taps
    int activeRow_ = 0;
};

}  // namespace zuvo
