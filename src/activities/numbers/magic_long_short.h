// Labelling two groups on the magic stage: once the show has opened, two words rise from the footlights, and
// the child drags each onto the plaque above the group of pictures that it names.
#pragma once

#include <array>

#include "activities/common/drag.h"
#include "activities/common/magic_show_stage.h"
#include "app/activity_key.h"
#include "app/hud/star_count.h"
#include "engine/scene/scene.h"

namespace zuvo {

struct LongShortEntry {
    struct Group {
        std::string word;
        std::string picture;
        float scale = 1;
        std::vector<Vec2> places;
    };
    std::array<Group, 2> groups;  // left, right
    float fontSize = 50;
};

class Magic_Long_Short : public Layer {
public:
    struct Word {
        Sprite* plaque = nullptr;
        Label* label = nullptr;
        Label* answer = nullptr;  // on the plaque above its group, hidden until the word is placed
        bool placed = false;
    };

    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    Magic_Long_Short(Worksheet worksheet, const LongShortEntry& entry);

    const MagicShowStage& stage() const { return stage_; }
    const std::array<Word, 2>& words() const { return words_; }

private:
    static MagicShowLook look(Magic_Long_Short& screen);
    void addGroups(const LongShortEntry& entry);
    void hint();
    void raiseWords();

    void began(const Touch& touch);
    void ended(const Touch& touch);
    void place(std::size_t word);
    void refuse(std::size_t word);

    Worksheet worksheet_;
    StarCount& hud_;
    MagicShowStage& stage_;
    std::array<Word, 2> words_;
    Label* dragged_ = nullptr;  // a copy of the word that the finger carries
    Drag drag_;
    std::size_t held_ = 0;  // which word it copies
};

}  // namespace zuvo
