// How a key begins may switch an activity's look or rules. Each activity honours the prefixes that it knows.
#pragma once

#include <optional>

#include "app/activity_key.h"

namespace zuvo {

enum class KeyColour { red, yellow, blue, green, orange, purple, black, white, pink, brown };

// The number of a wrong item's colour. Colour tables differ, but all begin with red, yellow, blue, green,
// orange and purple, from 0. For these six it is one of the other five; for the rest, one of the first `others`.
int wrongColourNumber(KeyColour right, int others);

struct KeyPrefixVariant {
    enum class Wanted { small, big };

    explicit KeyPrefixVariant(const ActivityKey& key);

    bool phonics;     // the target is heard, not seen
    bool hindi;       // the pictures are letters, drawn white to be tinted
    bool object;      // several different items are right
    bool numberName;  // long words, which wrap
    bool byColour;    // items differ in colour alone
    bool bySize;      // items differ in size alone

    std::optional<KeyColour> colour;   // when `byColour`, and the key names one
    std::optional<Wanted> wantedSize;  // when `bySize`, and the key names one

    // The scale of an item that is told by its size; 1 for every other key.
    float itemScale(bool right) const;
};

}  // namespace zuvo
