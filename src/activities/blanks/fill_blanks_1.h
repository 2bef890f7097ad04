// A sentence with gaps in a classroom, and four answer words that rise on round buttons below it. The child
// drags each word into its gap; each key of the list is a sentence of its own.
#pragma once

#include "activities/blanks/sentence_blanks_game.h"
#include "engine/scene/scene.h"

namespace zuvo {

class fill_blanks_1 : public Layer {
public:
    static ScenePtr createScene(const ActivityKeyList& keys, std::size_t index, Worksheet worksheet = {});
    fill_blanks_1(Worksheet worksheet, KeyListWalker keys, SentenceBlanksEntry entry);

    const SentenceBlanksGame& game() const { return game_; }
    static const SentenceBlanksStage& description();

private:
    const KeyListWalker keys_;
    Worksheet worksheet_;
    StarCount& hud_;
    SentenceBlanksGame game_;
};

}  // namespace zuvo
