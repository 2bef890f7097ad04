// Bath time: shampoo, shower, towel, soap, shower and towel again, one tool at a time, for a baby in a
// tub. Rubbing brings out foam and bubbles and fades the dirt; the shower rinses; the towel dries.
#pragma once

#include <vector>

#include "activities/common/hint_hand.h"
#include "activities/creative/tool_sequence.h"
#include "app/hud/star_count.h"
#include "engine/particles/particles.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton.h"

namespace zuvo {

class bath_view : public Layer {
public:
    enum Tool { shampoo = 1, towel, soap, shower };

    static ScenePtr createScene(Worksheet worksheet = {});
    explicit bath_view(Worksheet worksheet);

    ToolSequence& tools() { return tools_; }
    int turnsDone() const { return stepCounter_; }
    const std::vector<Sprite*>& foam() const { return foam_; }
    const std::vector<Sprite*>& drops() const { return drops_; }
    const std::vector<Sprite*>& soapBubbles() const { return soapBubbles_; }
    Sprite& dirt(int number) { return *dirt_.at(number); }  // face, milk, hand
    // Where the finger must be for the held tool to reach a mark.
    Vec2 fingerFor(const Sprite& mark) const;
    static Vec2 whereMarkIs(const Sprite& mark);

private:
    void addScenery();
    void addTools();
    void addMarks();
    void addTubBubbles();
    void offerTool(Seconds wait, int tool);
    void pickUp(const Touch& touch);
    void drag(const Touch& touch);
    void release(const Touch& touch);
    bool rubWith(const std::vector<Sprite*>& marks, Rub rub, Vec2 probeAt, float probeScale, int goal,
                 const std::function<void(Sprite&)>& done = {});
    void lather(Vec2 finger);
    void soapUp(Vec2 finger);
    void dry(Vec2 finger);
    void rinse(Vec2 finger);
    void finishTurn(int tool, int next);
    void endRinse();
    void showFaceDrops();
    void bobTubBubbles();
    void randomIdle();
    void fadeDirt(Sprite& dirt, int rubs);

    Worksheet worksheet_;
    StarCount& hud_;
    Sprite& background_;
    Skeleton& baby_;
    ToolSequence& tools_;
    Sprite& probe_;
    Particles* burst_ = nullptr;
    Particles* spray_ = nullptr;
    HintHand* hand_ = nullptr;
    std::vector<Sprite*> foam_;
    std::vector<Sprite*> drops_;
    std::vector<Sprite*> soapBubbles_;
    std::vector<Sprite*> dirt_;
    std::vector<Sprite*> tubBubbles_;
    std::vector<Vec2> dropHomes_;
    int currentTool_ = 0;
    int stepCounter_ = 0;
    bool secondTowel_ = false;
};

}  // namespace zuvo
