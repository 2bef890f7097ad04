// The runner: the child's character runs on the spot while the scenery scrolls past. Bricks float by at a
// fixed height, each with an answer; a tap makes the character jump, in slow motion, and the brick that it
// touches is answered. Right bricks fly into the target box; coins on the way fill the coin counter.
#pragma once

#include <vector>

#include "app/activity_key.h"
#include "app/hud/activity_feedback.h"
#include "app/hud/star_count.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"

namespace zuvo {

struct RunnerEntry {
    bool isLabel = false;              // words, or picture files
    std::string target;                // what the target box shows
    std::string sound;                 // the entry's voice
    std::vector<std::string> options;  // the first is right
};

// A brick, or a coin: answered once the runner has touched it.
class RunnerPrize : public Chainable<RunnerPrize, Sprite> {
public:
    RunnerPrize(const std::string& picture, bool right, bool coin = false)
        : Chainable(picture), right(right), coin(coin) {}

    const bool right;  // a brick of the right answer; coins are never right
    const bool coin;
    bool answered = false;
};

class Run_And_Jump : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, int goal, Worksheet worksheet = {});
    Run_And_Jump(Worksheet worksheet, ActivityKey key, RunnerEntry entry, int goal);

    static constexpr int brickHeight = 580;

    // For a finger that times its jumps: the runner, and the layer that holds it, the bricks and the coins.
    const Skeleton& runner() const { return runner_; }
    const Layer& world() const { return world_; }
    bool jumpsAllowed() const { return jumpsAllowed_; }
    bool jumping() const { return jumping_; }
    int score() const { return score_; }

private:
    void addScenery();
    void goCount();
    void moveBackLayer();
    void createView();
    void addTarget();
    void addCounters();
    Node& addAnswer(Node& brick, const std::string& option) const;

    void generateObject();
    int otherBrickX(int previous) const;
    void addCoins();

    void touchEvent();
    void normalSpeed();
    void landed() { jumping_ = false; }
    void leaveWorld(const RunnerPrize& prize);
    void step();
    bool answerBrick();
    void answerCoin();
    void praiseCoin();
    void stopView();

    // The global gate, which silences the HUD too.

    const ActivityKey key_;
    const RunnerEntry entry_;
    const int goal_;
    const int fontSize_;
    Worksheet worksheet_;
    StarCount& hud_;
    Layer& world_;
    Skeleton& runner_;
    std::array<Layer*, 2> scenery_{};
    Sprite* targetBox_ = nullptr;
    Node* targetNode_ = nullptr;
    Label* scoreLabel_ = nullptr;
    Label* coinLabel_ = nullptr;
    Sprite* coinPanel_ = nullptr;
    Particles* starParticle_ = nullptr;
    Colour wordColour_;
    std::vector<RunnerPrize*> bricks_;  // those in the world, the oldest first
    std::vector<RunnerPrize*> coins_;
    bool jumpsAllowed_ = false;
    bool jumping_ = false;
    int brickX_ = 0;
    int brickCount_ = 0;
    int score_ = 0;
    int coinsCollected_ = 0;
};

}  // namespace zuvo
