// The vehicle wash: the soap lathers the vehicle, the shower rinses the bubbles off, and the towel wipes
// away the drops that the rinse leaves. One tool at a time; the last drop ends the worksheet.
#pragma once

#include <string>
#include <vector>

#include "activities/common/hint_hand.h"
#include "activities/creative/tool_sequence.h"
#include "app/activity_key.h"
#include "app/hud/star_count.h"
#include "engine/particles/particles.h"
#include "engine/scene/scene.h"

namespace zuvo {

class wash_view : public Layer {
public:
    struct Entry {
        std::string vehicle;
        Vec2 position;
        std::vector<Vec2> bubbles;
        std::vector<Vec2> drops;
        std::vector<Vec2> dirt;  // four
    };

    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    wash_view(Worksheet worksheet, const Entry& entry);

    enum Tool { soap = 1, towel, shower };
    ToolSequence& tools() { return tools_; }
    const std::vector<Sprite*>& bubbles() const { return bubbles_; }
    const std::vector<Sprite*>& drops() const { return drops_; }
    const std::vector<Sprite*>& dirt() const { return dirt_; }

private:
    void addTools();
    void addMarks(const Entry& entry);
    void offerTool(Seconds wait, int tool);
    void hint();
    void pickUp(const Touch& touch);
    void drag(const Touch& touch);
    void release(const Touch& touch);
    void lather();
    void rinse();
    void dry();
    void endTurn(Tool tool, int nextTool);
    void showFaceDrops();

    Worksheet worksheet_;
    StarCount& hud_;
    Sprite& background_;
    Sprite& vehicle_;
    ToolSequence& tools_;
    std::vector<Sprite*> bubbles_;
    std::vector<Sprite*> drops_;
    std::vector<Sprite*> dirt_;
    std::vector<int> dirtLeft_;  // of each spot, as its opacity shows it
    Particles* lather_ = nullptr;
    Particles* spray_ = nullptr;
    Particles* doneLittle_ = nullptr;
    Particles* sparkles_ = nullptr;
    Particles* fallingStars_ = nullptr;
    HintHand* hand_ = nullptr;
    int currentTool_ = 0;
    bool dryingBurstOn_ = false;  // the little burst follows the towel for the rest of this drag
};

}  // namespace zuvo
