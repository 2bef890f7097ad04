// The bamboo crossing: the child's character walks in on the left bank, seven bamboos rise in three rows
// between it and the far side, each with a thing on it, and the target stands on the bank. Row by row, the
// child taps the bamboo of the right thing: the character jumps onto it; a wrong one makes it fall.
#pragma once

#include <array>

#include "activities/common/pick_object.h"
#include "app/activity_key.h"
#include "app/hud/activity_feedback.h"
#include "app/hud/star_count.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/label.h"

namespace zuvo {

struct BambooEntry {
    static constexpr int bamboos = 7;
    std::array<PickObject, bamboos> objects;  // Row_1 holds the first two, Row_2 three, Row_3 two
    std::string targetName;                   // a picture, or a word as it stands
    float targetScale = 1;
    std::string targetSound;  // only for a listening worksheet
};

struct Bamboo {
    Sprite* pole = nullptr;
    Node* answer = nullptr;  // the picture or the word that it carries
    Vec2 scale;
    Vec2 place;  // where it stands once it has risen
    bool right = false;
};

class Bamboo_Jump : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    Bamboo_Jump(Worksheet worksheet, ActivityKey key, BambooEntry entry);

    static constexpr int rightTag = 10;

    // The bamboos of the row that takes taps, and the character that crosses.
    int rowFirst() const { return rowFirst_; }
    int rowLast() const { return rowLast_; }
    const Bamboo& bamboo(int index) const { return bamboos_.at(index); }
    const Skeleton& jumper() const { return jumper_; }

private:
    void addScenery();
    void addBamboos();
    void addTarget();
    void setRandomPos();

    void judge(const Touch& touch);
    void jumpOnto(int index);
    void fallBy(int index);
    void landed() { jumping_ = false; }

    void reachedFarSide();
    void boyWalkStop();
    void boyJumpAnim();
    void comeBackAnim();
    void boyWalkAnim();
    void endPlay();

    const ActivityKey key_;
    const BambooEntry entry_;
    Worksheet worksheet_;
    StarCount& hud_;
    Layer& playLayer_;
    Skeleton& jumper_;
    std::array<Bamboo, BambooEntry::bamboos> bamboos_{};
    HintVoice* hint_ = nullptr;
    bool jumping_ = true;  // walking in, jumping or falling: taps wait
    bool across_ = false;  // on the far side: taps do nothing
    int rowFirst_ = 0;
    int rowLast_ = 1;
    int standingBamboo_ = -1;  // none while it stands on the bank
};

}  // namespace zuvo
