// The sentence-blank game on a popup board between a boy and a girl, who drop in from above, both cheer a
// right word and both look sorry at a wrong one. The words spin as they rise, and a placed word takes the
// sentence's size.
#pragma once

#include "activities/blanks/sentence_blanks_game.h"
#include "app/hud/activity_character.h"
#include "engine/scene/scene.h"

namespace zuvo {

class fill_blanks_type_3 : public Layer {
public:
    static ScenePtr createScene(const ActivityKeyList& keys, std::size_t index, Worksheet worksheet = {});
    fill_blanks_type_3(Worksheet worksheet, KeyListWalker keys, SentenceBlanksEntry entry);

    const SentenceBlanksGame& game() const { return game_; }
    static const SentenceBlanksStage& description();
    const ActivityCharacter& boy() const { return boy_; }
    const ActivityCharacter& girl() const { return girl_; }

private:
    void jumpIn();
    void boyHappy() { boy_.happyGesture(); }
    void girlHappy() { girl_.happyGesture(); }
    void boySad() { boy_.sadGesture(); }
    void girlSad();

    const KeyListWalker keys_;
    Worksheet worksheet_;
    StarCount& hud_;
    SentenceBlanksGame game_;
    ActivityCharacter& boy_;
    ActivityCharacter& girl_;
};

}  // namespace zuvo
