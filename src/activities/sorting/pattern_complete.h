// A board of 32 pictures in four rows repeats a pattern of two to four pictures; four cells are question
// marks. The child drags each of four answer plates onto the blank that it completes, while a boy sits by.
// Each key of the list is a board of its own; after the last, food plates pop up before the cheering boy.
#pragma once

#include <array>

#include "activities/common/activity_data.h"
#include "activities/common/drag.h"
#include "activities/common/hint_hand.h"
#include "activities/common/key_list_walker.h"
#include "app/hud/activity_character.h"
#include "app/hud/star_count.h"
#include "engine/particles/particles.h"
#include "engine/scene/scene.h"

namespace zuvo {

struct PatternEntry {
    int pictures = 0;  // 2, 3 or 4
    std::vector<std::string> images;
    std::vector<Vec2> scales;            // of each picture in its cells, across and up
    std::array<std::string, 4> answers;  // the picture that each plate carries
    std::array<float, 4> answerScales{};
};

PatternEntry readPatternEntry(const ActivityData& entry);

struct PatternBlank {
    Sprite& mark;
    int tag;              // the number of the picture that it hides
    bool filled = false;  // a plate stands in it
};

struct AnswerPlate {
    Sprite& plate;
    int tag;
    Vec2 home;
    bool placed = false;
};

class pattern_complete : public Layer {
public:
    static ScenePtr createScene(const ActivityKeyList& keys, std::size_t index, Worksheet worksheet = {});
    pattern_complete(Worksheet worksheet, KeyListWalker keys, PatternEntry entry);

    static constexpr int blankCount = 4;
    const std::vector<PatternBlank>& blanks() const { return blanks_; }
    const std::vector<AnswerPlate>& plates() const { return plates_; }
    bool boardShown() const { return boardShown_; }  // at its full size: its places are then the frame's

private:
    void addPopup();
    void addCells();
    void addBlanksAndPlates();
    void hint();
    void sayInstruction();
    void randomIdle();

    void pick(const Touch& touch);
    void release(const Touch& touch);
    void fill(AnswerPlate& plate, PatternBlank& blank);
    void finishPattern();
    void finale();

    // The global gate: the HUD's buttons wait too.

    const KeyListWalker keys_;
    const PatternEntry entry_;
    Worksheet worksheet_;
    StarCount& hud_;
    std::vector<Sprite*> rewards_;
    Skeleton& seatedBoy_;
    ActivityCharacter& standingBoy_;
    Layer& board_;
    HintHand* hand_ = nullptr;
    Particles* sparkle_ = nullptr;
    std::vector<PatternBlank> blanks_;
    std::vector<AnswerPlate> plates_;
    Drag drag_{10000, Grip::centred};
    bool boardShown_ = false;
    int rightDrops_ = 0;
};

}  // namespace zuvo
