// The way into the market: the chosen character flies in, lands, and walks across and in through the door.
// It asks nothing of the child, cannot be skipped, and after sixteen and a half seconds the market opens.
#pragma once

#include "app/activity_key.h"
#include "app/hud/worksheet.h"
#include "engine/audio/audio.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton.h"

namespace zuvo {

class Market_Sorting_View : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    Market_Sorting_View(Worksheet worksheet, ActivityKey key);

private:
    Sprite& addView();
    void jumpIn();
    void boyWalksSideways();
    void boyTurnsBack();
    void boyStandsSideways();
    void boyHides();

    Worksheet worksheet_;  // it goes on in the market
    const ActivityKey key_;
    Sprite& door_;
    Skeleton& walker_;
    audio::EffectId footsteps_{};
};

}  // namespace zuvo
