// The answer of the themed memory cards: two cards that belong together, or two that do not. Where one is
// already open, only the second is turned.
#pragma once

#include <algorithm>

#include "activities/common/memory_card_game.h"
#include "support/harness/player.h"

namespace zuvo {

inline void turnTwoCards(Harness& app, const MemoryCardGame& game, Answer answer) {
    const auto isOpen = [](const MemoryCard& card) { return card.state == MemoryCard::State::open; };
    const auto canBeTurned = [](const MemoryCard& card) {
        return card.state == MemoryCard::State::faceDown && card.back.scaleX() == 1 &&
               !card.back.runsAction();
    };
    const bool oneIsOpen = std::ranges::any_of(game.cards(), isOpen);
    for (const MemoryCard& first : game.cards()) {
        if (oneIsOpen ? !isOpen(first) : !canBeTurned(first)) continue;
        for (const MemoryCard& second : game.cards()) {
            if (&first == &second || !canBeTurned(second)) continue;
            if (game.record().matches(first.entry, second.entry) != (answer == Answer::right)) continue;
            if (!oneIsOpen) app.tap(first.back.frameBox().centre());
            return app.tap(second.back.frameBox().centre());
        }
    }
}

}  // namespace zuvo
