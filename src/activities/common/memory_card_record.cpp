/*
 * Reads the cards of a memory game, two for each numbered pair, and refuses a list that could not
 * be played to its end. The check uses the same `matches` that the game asks in play, so the two
 * cannot disagree. `readThemedCards` adds a limit on the pairs to the same reading.
 */
#include "activities/common/memory_card_record.h"

#include <fmt/core.h>

#include <algorithm>

#include "activities/common/written_word.h"

namespace zuvo {
namespace {

CardEntry readCard(const ActivityData& data) {
    return {.picture = data[0].text(),
            .text = writtenWord(data[0].text()),
            .size = data[1].real(),
            .opacity = std::clamp(data[2].integer(), 0, 255),
            .matchName = data[3].text(),
            .colourWord = data.size() > 4 ? std::optional(data[4].text()) : std::nullopt};
}

// Cards that match one card are all alike, so the order in which pairs are taken makes no difference.
bool canBeCleared(const MemoryCardRecord& record) {
    // Works on a copy, taking off the last card and its partner in turn. Cards named a, a, b fail
    // at once, as b finds no partner.
    std::vector<CardEntry> left = record.cards;
    while (!left.empty()) {
        const CardEntry card = left.back();
        left.pop_back();
        const auto partner =
            std::ranges::find_if(left, [&](const CardEntry& other) { return record.matches(card, other); });
        if (partner == left.end()) return false;
        left.erase(partner);
    }
    return true;
}

}  // namespace

bool MemoryCardRecord::matches(const CardEntry& one, const CardEntry& other) const {
    // Sorted, so the order of the two cards does not matter. In a sided game 254 with 255 is a
    // pair, but 255 with 255 is not.
    const auto [lower, higher] = std::minmax(one.opacity, other.opacity);
    return one.matchName == other.matchName && (!sided || (lower == 254 && higher == 255));
}

MemoryCardRecord readMemoryCardRecord(const ActivityData& data) {
    MemoryCardRecord record{.sided = data["GAME_TYPE"].integer() == 1, .cards = {}};
    // `GAME_TYPE` counts in the size too: four members mean pairs 1 to 3.
    for (std::size_t number = 1; number < data.size(); ++number) {
        const ActivityData pair = data[fmt::format("PAIR_{}", number)];
        record.cards.push_back(readCard(pair["IMAGE_1"]));
        record.cards.push_back(readCard(pair["IMAGE_2"]));
        pair.require(pair.size() == 2 || pair.has("SOUND"), "has a third member that is not its sound");
    }
    // Must be asked separately, since `canBeCleared` is true for no cards at all.
    data.require(!record.cards.empty(), "has no pairs");
    data.require(canBeCleared(record), "has a card that matches no other");
    return record;
}

MemoryCardRecord readThemedCards(const ActivityData& entry) {
    MemoryCardRecord record = readMemoryCardRecord(entry);
    entry.require(record.pairCount() <= mostThemedCardPairs, "has more pairs than the board has room for");
    return record;
}

}  // namespace zuvo
