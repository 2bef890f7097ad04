// The sentence-blank game beside the child's own companion, who drops in from above, cheers a right word and
// shakes its head at a wrong one. The brown words grow in place on their buttons.
#pragma once

#include "activities/blanks/sentence_blanks_game.h"
#include "app/hud/activity_character.h"
#include "engine/scene/scene.h"

namespace zuvo {

class fill_blanks_type_2 : public Layer {
public:
    static ScenePtr createScene(const ActivityKeyList& keys, std::size_t index, Worksheet worksheet = {});
    fill_blanks_type_2(Worksheet worksheet, KeyListWalker keys, SentenceBlanksEntry entry);

    const SentenceBlanksGame& game() const { return game_; }
    static const SentenceBlanksStage& description();
    const ActivityCharacter& character() const { return character_; }

private:
    void jumpIn();

    const KeyListWalker keys_;
    Worksheet worksheet_;
    StarCount& hud_;
    SentenceBlanksGame game_;
    ActivityCharacter& character_;
};

}  // namespace zuvo
