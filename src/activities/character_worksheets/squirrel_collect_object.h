// The squirrel in the tree: it throws items down onto the grass, and the child drags the right ones into the
// basket at the bottom left.
#pragma once

#include "activities/character_worksheets/squirrel_entry.h"
#include "engine/scene/scene.h"

namespace zuvo {

class squirrel_collect_object : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key);
    squirrel_collect_object(KeyPrefixVariant variant, SquirrelEntry entry);
};

}  // namespace zuvo
