// Football: the child taps the balls that carry the board's picture, word, colour or size. Five goals end
// the worksheet.
#pragma once

#include "activities/character_worksheets/football_game.h"
#include "app/hud/activity_feedback.h"
#include "app/hud/star_count.h"
#include "engine/scene/scene.h"

namespace zuvo {

class football_worksheet : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key);
    football_worksheet(const KeyPrefixVariant& variant, const ItemEntry& entry);

private:
    FootballForm form();
    void countGoal();

    StarCount& hud_;
    FootballGame& game_;
    HintVoice* hint_ = nullptr;
    int goals_ = 0;
};

}  // namespace zuvo
