// The things a child picks from in the search and climbing games, and the board that names the one wanted.
// Each game places them by its own table; a position of 0 on either axis stands for that game's own default.
#pragma once

#include <optional>
#include <string>

#include "activities/common/activity_data.h"
#include "engine/base/geometry.h"

namespace zuvo {

struct PickObject {
    std::string name;                 // the picture, or the data's name when it is a word
    std::optional<std::string> word;  // shown in writing in place of a picture
    Vec2 position;
    Vec2 scale;
    int tag;  // what it is: it matches the board that carries the same tag
    std::string sound;
};

// The board holds the same fields as an object.
using PickTarget = PickObject;

// `fallback` is the game's own place for an axis that the data leaves at 0; `wordSize` is the font size at
// which the game writes a word, before its scale.
PickObject readPickObject(const ActivityData& data, Vec2 fallback, float wordSize);
PickTarget readPickTarget(const ActivityData& data, Vec2 fallback, float wordSize);

}  // namespace zuvo
