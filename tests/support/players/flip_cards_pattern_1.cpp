/*
 * Turns up two cards in a move, which match for a right answer and differ for a wrong one.
 */
#include "activities/flash_and_picture/flip_cards_pattern_1.h"

#include <algorithm>

#include "support/harness/player.h"

namespace zuvo {
namespace {

bool canBeTurned(const MemoryCard& card) {
    // A back that is not at its full width, as in the middle of a flip, rules the card out.
    return card.state == MemoryCard::State::faceDown && card.back.scaleX() == 1;
}

void turnTwoCards(Harness& app, Answer answer) {
    const auto& board = app.screen<FlipCards_Pattern_1>();
    if (!board.listening()) return;
    const MemoryCardGame& game = board.game();
    const auto isOpen = [](const MemoryCard& card) { return card.state == MemoryCard::State::open; };
    const bool oneIsOpen = std::ranges::any_of(game.cards(), isOpen);
    for (const MemoryCard& first : game.cards()) {
        // A card that already lies open must be the first of the two; then only its partner is
        // tapped.
        if (oneIsOpen ? !isOpen(first) : !canBeTurned(first)) continue;
        for (const MemoryCard& second : game.cards()) {
            if (&first == &second || !canBeTurned(second)) continue;
            if (game.record().matches(first.entry, second.entry) != (answer == Answer::right)) continue;
            if (!oneIsOpen) app.tap(first.back);
            return app.tap(second.back);
        }
    }
}

const bool joined = addPlayer("FlipCards_Pattern_1", {turnTwoCards});

}  // namespace
}  // namespace zuvo
