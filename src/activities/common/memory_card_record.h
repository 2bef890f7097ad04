// The cards of one memory game, as its data list gives them, and the rule for which two belong together.
#pragma once

#include <optional>

#include "activities/common/activity_data.h"

namespace zuvo {

struct CardEntry {
    std::string picture;
    std::optional<std::string> text;  // shown in place of the picture
    float size;                       // a scale or a font size, as the activity reads it
    int opacity;                      // 255 and 254 look alike, and mark the two sides of a pair
    std::string matchName;
    std::optional<std::string> colourWord;
};

struct MemoryCardRecord {
    bool sided;  // a pair needs one card of each side
    std::vector<CardEntry> cards;

    int pairCount() const { return static_cast<int>(cards.size()) / 2; }
    bool matches(const CardEntry& one, const CardEntry& other) const;
};

// Refuses a record without cards, or with a card that would be left over.
MemoryCardRecord readMemoryCardRecord(const ActivityData& data);

// The themed boards hold five rows of four cards.
constexpr int mostThemedCardPairs = 10;

// As above, and refuses more pairs than a themed board has room for.
MemoryCardRecord readThemedCards(const ActivityData& entry);

}  // namespace zuvo
