// The memory board: the memory game with 4 to 24 cards on a plain background. Found pairs stay face up,
// dimmed, and each fills a little more of the bar along the bottom.
#pragma once

#include "activities/common/memory_card_game.h"
#include "app/hud/star_count.h"
#include "engine/render/progress_bar.h"
#include "engine/scene/scene.h"

namespace zuvo {

class FlipCards_Pattern_1 : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    FlipCards_Pattern_1(Worksheet worksheet, MemoryCardRecord record, const CardGrid& grid);

    const MemoryCardGame& game() const { return game_; }

private:
    MemoryCardGame::Reactions reactions();
    void dimAndStay(MemoryCard& first, MemoryCard& second);

    void advanceBar();
    void progressParticle();
    void completeBar();

    Worksheet worksheet_;
    StarCount& hud_;
    MemoryCardGame game_;
    ProgressBar& bar_;
    Particles& stepSparkle_;
    Particles& fullSparkle_;
};

}  // namespace zuvo
