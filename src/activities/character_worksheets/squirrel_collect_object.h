// The squirrel in the tree: it throws items down onto the grass, and the child drags the right ones into the
// basket at the bottom left.
#pragma once

#include "activities/character_worksheets/squirrel_entry.h"
#include "app/hud/worksheet.h"
#include "engine/scene/scene.h"

namespace zuvo {

class squirrel_collect_object : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    squirrel_collect_object(Worksheet worksheet, KeyPrefixVariant variant, SquirrelEntry entry);

private:
    Worksheet worksheet_;
};

}  // namespace zuvo
