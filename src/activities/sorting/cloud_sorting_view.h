// The train drives along a road under the sky, and the things sit on clouds above it. The child drags each
// down into its compartment, and its cloud drifts away; when all are in, the train drives off.
#pragma once

#include "activities/sorting/compartment_game.h"
#include "app/hud/star_count.h"
#include "engine/scene/scene.h"

namespace zuvo {

class Cloud_Sorting_View : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    Cloud_Sorting_View(Worksheet worksheet, CompartmentRecord record);

    const CompartmentGame& game() const { return game_; }

    static constexpr int fewestThings = 1;
    static constexpr int mostThings = 12;

private:
    Sprite& addScenery();
    CompartmentGame::Reactions reactions();
    void missed(bool hitACompartment);
    void placed(CompartmentThing& thing, int placedCount);

    void sayInstruction();

    Worksheet worksheet_;
    StarCount& hud_;
    Sprite& background_;
    CompartmentGame game_;
};

}  // namespace zuvo
