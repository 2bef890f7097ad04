// The odd one out on the magic stage: once the show has opened, the magician's hand shows which of four
// pictures does not belong. Then the pictures go into the hats and come out in a new order, turn after turn,
// and the child taps the odd one.
#pragma once

#include <array>
#include <string>

#include "activities/common/magic_show_stage.h"
#include "app/activity_key.h"
#include "app/hud/star_count.h"
#include "engine/scene/scene.h"

namespace zuvo {

struct MagicOddOneOutEntry {
    std::array<std::string, 4> pictures;  // the last is the odd one
    int turns = 1;                        // that the child plays after the demonstration
};

class Magic_OddOneOut : public Layer {
public:
    struct Item {
        Sprite* picture = nullptr;
        float fit = 1;
        bool odd = false;  // the odd one of this turn
        int moves = 0;     // coming out, going in, hopping or wobbling: while any runs, it takes no tap
    };

    static ScenePtr createScene(const ActivityKey& key, int count, Worksheet worksheet = {});
    Magic_OddOneOut(Worksheet worksheet, MagicOddOneOutEntry entry);

    const MagicShowStage& stage() const { return stage_; }
    const std::array<Item, 4>& items() const { return items_; }
    int turn() const { return turn_; }

private:
    MagicShowLook look();
    void generateNewItems();
    void hint();
    void demonstrate(Item& odd);

    void began(const Touch& touch);
    void findOdd(std::size_t slot);
    void refuse(Item& item);
    void showSign(const std::string& picture, Vec2 at);

    const MagicOddOneOutEntry entry_;
    Worksheet worksheet_;
    StarCount& hud_;
    MagicShowStage& stage_;
    std::array<Item, 4> items_;
    // Runs `steps` on the item's picture, as one of its moves.
    template <class... Steps>
    void move(Item& item, Steps... steps) {
        ++item.moves;
        item.picture->run(steps..., [&item] { --item.moves; });
    }
    int turn_ = 0;  // 1 is the demonstration
    Seconds itemDelay_ = 6.2;
};

}  // namespace zuvo
