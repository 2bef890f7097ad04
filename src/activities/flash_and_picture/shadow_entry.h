// One worksheet of shadow matching, as "MatchShedow.plist" gives it.
#pragma once

#include <optional>

#include "activities/common/activity_data.h"
#include "engine/base/geometry.h"

namespace zuvo {

struct ShadowEntry {
    struct Picture {
        std::string file;
        float scale;
    };

    struct Item {
        Picture object;
        Picture shadow;
        std::optional<std::string> word;  // shown in place of both pictures
    };

    std::vector<Item> items;
    std::vector<Vec2> panelSlots;
    std::vector<Vec2> shadowSlots;
};

// Refuses an entry without items, or with one that could not be picked up or dropped.
ShadowEntry createView(const ActivityData& data);

}  // namespace zuvo
