/*
 * Turns one record of a picking game's data into an object or a board ready to place: its position
 * with the game's defaults filled in, its word if the name stands for one, and a scale fitted to
 * word or picture.
 */
#include "activities/common/pick_object.h"

#include "activities/common/written_word.h"

namespace zuvo {

namespace {

float orFallback(int value, float fallback) {
    return value == 0 ? fallback : static_cast<float>(value);
}

}  // namespace

PickObject readPickObject(const ActivityData& data, Vec2 fallback, float wordSize) {
    PickObject object{.name = data["Name"].text(),
                      .word = {},
                      .position = {orFallback(data["Pos_X"].integer(), fallback.x),
                                   orFallback(data["Pos_Y"].integer(), fallback.y)},
                      .scale = {},
                      .tag = data["Tag"].integer(),
                      .sound = data["Sound"].text()};
    // "LABELcat" gives the word "cat", which also replaces the name, so the scale below must be
    // chosen by `word`, not by the name.
    object.word = writtenWord(object.name);
    if (object.word) object.name = *object.word;
    object.scale = object.word ? touchableWordScale(data, "Scale_X", "Scale_Y", wordSize)
                               : touchableScale(data, "Scale_X", "Scale_Y", object.name);
    return object;
}

PickTarget readPickTarget(const ActivityData& data, Vec2 fallback, float wordSize) {
    return readPickObject(data, fallback, wordSize);
}

}  // namespace zuvo
