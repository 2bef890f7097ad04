// The odd one out on four wooden boards that hang on chains. The found board drops off its chain while the
// child's companion cheers.
#pragma once

#include "activities/blanks/odd_one_out_game.h"
#include "app/hud/activity_character.h"
#include "app/hud/star_count.h"
#include "engine/scene/scene.h"

namespace zuvo {

class odd_one_out_chain : public Layer {
public:
    static ScenePtr createScene(const ActivityKeyList& keys, std::size_t index, Worksheet worksheet = {});
    odd_one_out_chain(Worksheet worksheet, KeyListWalker keys, OddOneOutEntry entry);

    const OddOneOutGame& game() const { return game_; }
    const ActivityCharacter& character() const { return character_; }

private:
    OddOneOutLook look();
    void addClouds();
    void sayInstruction();
    void happyGesture();
    void cheer();

    const KeyListWalker keys_;
    Worksheet worksheet_;
    StarCount& hud_;
    ActivityCharacter& character_;
    OddOneOutGame& game_;
};

}  // namespace zuvo
