/*
 * Reads from the start of a key which variant of an activity it asks for, and derives wrong
 * colours and item scales from that.
 */
#include "activities/common/key_prefix.h"

#include <array>

#include "engine/base/random.h"

namespace zuvo {
namespace {

std::optional<KeyColour> colourOf(const ActivityKey& key) {
    // A name's position is cast to KeyColour, so this order must match the enum's.
    constexpr std::array names{"color_red",    "color_yellow", "color_blue",  "color_green", "color_orange",
                               "color_purple", "color_black",  "color_white", "color_pink",  "color_brown"};
    for (std::size_t number = 0; number < names.size(); ++number) {
        if (key.starts_with(names.at(number))) return static_cast<KeyColour>(number);
    }
    return std::nullopt;
}

}  // namespace

int wrongColourNumber(KeyColour right, int others) {
    constexpr int purple = static_cast<int>(KeyColour::purple);
    const int number = static_cast<int>(right);
    if (number > purple) return randomInt(0, others - 1);
    // The right number itself is left out: 0 can only go up, purple only down, and for 2 the draw
    // is from 0 to 1 or from 3 to purple.
    const bool below = number == purple || (number > 0 && rng::odd());
    return below ? randomInt(0, number - 1) : randomInt(number + 1, purple);
}

KeyPrefixVariant::KeyPrefixVariant(const ActivityKey& key)
    : phonics(key.starts_with("phonics_")),
      hindi(key.starts_with("Hindi_")),
      object(key.starts_with("Object_")),
      numberName(key.starts_with("Number_Name")),
      byColour(key.starts_with("color_")),
      bySize(key.starts_with("select_")),
      colour(colourOf(key)) {
    if (key.starts_with("select_Small_ballon")) wantedSize = Wanted::small;
    if (key.starts_with("select_big_ballon")) wantedSize = Wanted::big;
}

float KeyPrefixVariant::itemScale(bool right) const {
    // When small is wanted, right items get 0.7 and wrong ones 1; when big is wanted, the reverse.
    return wantedSize == (right ? Wanted::small : Wanted::big) ? 0.7f : 1;
}

}  // namespace zuvo
