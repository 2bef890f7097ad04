// A train drives in below the sky, with one to four compartments. Three things at a time wait below it in
// their holders, and the child drags each into its compartment; when all are in, the train drives off.
#pragma once

#include "activities/sorting/compartment_game.h"
#include "app/hud/star_count.h"
#include "engine/scene/scene.h"

namespace zuvo {

class Train_View : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    Train_View(Worksheet worksheet, CompartmentRecord record);

    const CompartmentGame& game() const { return game_; }

    static constexpr int fewestThings = 3;
    static constexpr int mostThings = 20;

private:
    Sprite& addScenery();
    CompartmentGame::Reactions reactions();
    void placed(CompartmentThing& thing, int placedCount);
    void bringNextThree(int first);

    void sayInstruction();

    Worksheet worksheet_;
    StarCount& hud_;
    Sprite& background_;
    CompartmentGame game_;
};

}  // namespace zuvo
