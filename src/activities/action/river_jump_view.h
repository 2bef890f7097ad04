// The river crossing: the child's character stands on a stone at the upper right and reaches the bank at
// the lower left by three lines of stones, two, three and two wide. One stone of each line carries the
// target; a wrong one sinks the character with a splash, and it comes back where it stood.
#pragma once

#include <array>
#include <vector>

#include "app/activity_key.h"
#include "app/hud/activity_feedback.h"
#include "app/hud/star_count.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/label.h"

namespace zuvo {

// What the stones may carry, read and checked before the scene is built.
struct RiverCrossing {
    int type = 1;                         // 1 letters, 2 numbers, 4 Hindi letters, 5 words, 6 pictures
    std::string targetText;               // what the target's stones show
    int targetIndex = 0;                  // its item
    int lastItemIndex = 0;                // distractors come from 0 to here
    int firstUsed = 0;                    // the item that no distractor may take
    std::vector<std::string> itemTexts;   // of the distractors, by item
    std::vector<std::string> itemSounds;  // by item; an empty one is silence
    bool phonic = false;                  // the sign hides the target, and a voice repeats it
    std::string hintVoice;                // that voice; empty where there is none
    // Pictures: the target's file, and each line's files in the order of their stones.
    std::string hintPicture;
    std::array<std::vector<std::string>, 3> linePictures;

    bool pictures() const { return type == 6; }
    bool words() const { return type == 4 || type == 5; }
};

class RiverStone : public Chainable<RiverStone, Sprite> {
public:
    RiverStone() : Chainable("River_Stone.png") {}

    int row = -1;  // the start stone's is none
    int item = 0;
    bool right = true;
    Vec2 savedScale{1, 1};
    Label* label = nullptr;
};

class River_Jump_View : public Layer {
public:
    static ScenePtr createScene(int type, const ActivityKey& key, bool phonic, Worksheet worksheet = {});
    River_Jump_View(Worksheet worksheet, RiverCrossing crossing);

    static constexpr int rows = 3;
    int currentRow() const { return currentRow_; }  // `rows` once all are crossed

private:
    void addScenery();
    void addSignBoard();
    void addStartStone();
    void addLineStones();
    void addCharacter();
    void setDistractor(RiverStone& stone);
    Node& addPicture(Node& stone, const std::string& file, Vec2 at, float fit);

    void judge(const Touch& touch);
    void jumpOnto(RiverStone& stone);
    void isJumpValid(RiverStone& stone);
    void sink(RiverStone& stone);
    void standOn();
    void jumpToBank();
    void randomAnimation();
    Action idling();

    // The global gate, which silences the HUD too.

    const RiverCrossing crossing_;
    Worksheet worksheet_;
    StarCount& hud_;
    std::array<std::vector<RiverStone*>, rows> stones_;
    Sprite* splash_ = nullptr;
    Skeleton* character_ = nullptr;
    std::vector<bool> usedItems_;
    Vec2 standPosition_;
    int currentRow_ = 0;
};

}  // namespace zuvo
