// The squirrel on the house: it throws items down into the garden, and the child drags the right ones into
// the basket at the bottom right.
#pragma once

#include "activities/character_worksheets/squirrel_entry.h"
#include "app/hud/worksheet.h"
#include "engine/scene/scene.h"

namespace zuvo {

class house_squirrel_collect_object : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    house_squirrel_collect_object(Worksheet worksheet, KeyPrefixVariant variant, SquirrelEntry entry);

private:
    Worksheet worksheet_;
};

}  // namespace zuvo
