// The boy and the girl float down and stand side by side, each with a bubble that hints at what is theirs.
// The child gives each of ten things to the one it belongs to, by dragging it onto that one's bubble.
#pragma once

#include <array>

#include "activities/common/activity_data.h"
#include "activities/common/drag.h"
#include "activities/common/hint_hand.h"
#include "app/hud/activity_character.h"
#include "app/hud/star_count.h"
#include "engine/particles/particles.h"
#include "engine/scene/scene.h"

namespace zuvo {

struct BoyGirlSortEntry {
    struct Thing {
        std::string name;  // a picture file, or a word
        Vec2 home;
        bool boys = false;
        float size = 1;  // a picture's scale, or a word's font size
    };

    bool words = false;      // the things are words, not pictures
    bool wordHints = false;  // and so are the hints
    std::array<Thing, 10> things;
    std::array<std::string, 2> hints;  // the boy's and the girl's
    std::array<float, 2> hintSizes{};
};

BoyGirlSortEntry readBoyGirlSortEntry(const ActivityData& entry);

class SortedThing : public Chainable<SortedThing, Node> {
public:
    SortedThing(const BoyGirlSortEntry::Thing& entry, bool asWord, int number);

    const BoyGirlSortEntry::Thing& entry;
    bool sorted = false;
};

class sorting_pattern_2 : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    sorting_pattern_2(Worksheet worksheet, BoyGirlSortEntry entry);

    static constexpr Vec2 boysTarget{220, 617};
    static constexpr Vec2 girlsTarget{803, 617};

private:
    void addScenery();
    void addFish();
    Sprite& addBubble(int owner, Vec2 at);

    void jumpIn();
    void lookAround();
    void hint();
    void sayInstruction();

    void pick(const Touch& touch);
    void release(const Touch& touch);
    void give(SortedThing& thing, Vec2 target, ActivityCharacter& owner);
    void refuse(const Dropped& thing, ActivityCharacter& owner);
    void sendHome(const Dropped& thing);
    void checkComplete(SortedThing& thing);
    void sad(ActivityCharacter& character);

    // The global gate: the HUD's buttons wait too.

    const BoyGirlSortEntry entry_;
    Worksheet worksheet_;
    StarCount& hud_;
    ActivityCharacter& boy_;
    ActivityCharacter& girl_;
    std::array<Sprite*, 2> bubbles_{};
    std::vector<SortedThing*> things_;
    HintHand* hand_ = nullptr;
    Particles* burst_ = nullptr;
    Drag drag_{10000, Grip::centred};
    int rightDrops_ = 0;
};

}  // namespace zuvo
