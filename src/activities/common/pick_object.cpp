#include "activities/common/pick_object.h"

#include "activities/common/written_word.h"

namespace zuvo {

namespace {

float orFallback(int value, float fallback) {
    return value == 0 ? fallback : static_cast<float>(value);
}

}  // namespace

PickObject readPickObject(const ActivityData& data, Vec2 fallback) {
    PickObject object{.name = data["Name"].text(),
                      .word = {},
                      .position = {orFallback(data["Pos_X"].integer(), fallback.x),
                                   orFallback(data["Pos_Y"].integer(), fallback.y)},
                      .scale = {},
                      .tag = data["Tag"].integer(),
                      .sound = data["Sound"].text()};
    object.word = writtenWord(object.name);
    if (object.word) object.name = *object.word;
    object.scale = touchableScale(data, "Scale_X", "Scale_Y", object.word ? "" : object.name);
    return object;
}

PickTarget readPickTarget(const ActivityData& data, Vec2 fallback) {
    return readPickObject(data, fallback);
}

}  // namespace zuvo
