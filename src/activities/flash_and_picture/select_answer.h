// Name the groups: two groups of pictures stand under empty name plates, and the child drags a word onto
// each. Every key of the list is a scene of its own; the last one ends the worksheet.
#pragma once

#include <array>

#include "activities/common/drag.h"
#include "activities/common/hint_hand.h"
#include "activities/flash_and_picture/placed_picture.h"
#include "app/activity_key.h"
#include "app/hud/activity_character.h"
#include "app/hud/activity_feedback.h"
#include "app/hud/star_count.h"
#include "engine/scene/scene.h"

namespace zuvo {

class select_answer : public Layer {
public:
    struct Entry {
        std::array<std::string, 2> words;  // of the left group, and of the right one
        int fontSize = 0;
        std::vector<PlacedPicture> pictures;
    };

    static ScenePtr createScene(const ActivityKeyList& keys, std::size_t index, Worksheet worksheet = {});
    select_answer(Worksheet worksheet, ActivityKeyList keys, std::size_t index, const Entry& entry);

    const std::array<Node*, 2>& labels() const { return labels_; }
    const std::array<Node*, 2>& namePanels() const { return namePanels_; }
    bool placed(std::size_t side) const { return placed_[side]; }

private:
    void playIntro();
    void addWordsAndPanels(const Entry& entry);
    void hint();

    void pickUp(const Touch& touch);
    void drop(const Touch& touch);
    void accept(Node& label, const Node& panel);
    void nextScreenOrFinish();

    const ActivityKeyList keys_;
    const std::size_t index_;

    Worksheet worksheet_;
    StarCount& hud_;
    Particles& burst_;
    HintHand& hand_;
    ActivityCharacter& character_;
    std::array<Node*, 2> labels_{};  // each belongs on the name panel of the same index
    std::array<bool, 2> placed_{};   // that label is on its panel, and can be taken no more
    std::array<Node*, 2> namePanels_{};
    std::array<Node*, 2> labelPanels_{};
    Drag drag_{2000, Grip::centred};
    std::size_t rightCount_ = 0;
};

}  // namespace zuvo
