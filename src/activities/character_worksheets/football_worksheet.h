// Football: the child taps the balls that carry the board's picture, word, colour or size. Five goals end
// the worksheet.
#pragma once

#include "activities/character_worksheets/football_game.h"
#include "engine/scene/scene.h"

namespace zuvo {

class football_worksheet : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    football_worksheet(Worksheet worksheet, const KeyPrefixVariant& variant, const ItemEntry& entry);

private:
    FootballForm form();

    Worksheet worksheet_;
    StarCount& hud_;
    FootballGame& game_;
};

}  // namespace zuvo
