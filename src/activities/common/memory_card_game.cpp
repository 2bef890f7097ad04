/*
 * Lays out the cards of a record and turns taps into pairs. The constructor adds the backs, deals
 * them to shuffled cells and then sets a folded face on each back. `turnCardAt` keeps the first
 * card of a pair in `open_`, and at the second shuts the gate and hands both to `match` or
 * `mismatch`. A mismatch opens the gate by itself, while after a match that is left to the `leave`
 * reaction. The delays of the actions depend on one another.
 */
#include "activities/common/memory_card_game.h"

#include <algorithm>
#include <utility>

#include "activities/common/shuffle.h"
#include "app/hud/activity_feedback.h"
#include "app/shared_state/sound.h"

namespace zuvo {
namespace {

using State = MemoryCard::State;

// Half a turn: the back folds in 0.2 s, then the face unfolds in 0.2 s.
constexpr Seconds flipTime = 0.2;
// Must equal the wait and the shaking in `shakeAndFold`, 1.0 + 5 * 0.1 s.
constexpr Seconds lookTime = 1.5;

void addFace(Node& board, MemoryCard& card, const MemoryCardGame::Look& look) {
    const CardEntry& entry = card.entry;
    Sprite& face = entry.text ? board.add<Sprite>() : board.add<Sprite>(entry.picture);
    card.faceScale = look.faceScale(entry, face);
    // Takes the back's place, so the cards must have been dealt before. Width 0 keeps the face
    // folded until `turnUp`.
    card.face = &face.at(card.back.position()).scale(0, card.faceScale).opacity(entry.opacity).z(1);
    card.label = &face.add(look.label(entry))
                      .at(face.size().centre() + look.labelOffset)
                      .visible(entry.text.has_value());
    // Under the face, at its own size: it turns, pulses and leaves with the face.
    if (look.plate) {
        // The plate inherits the face's scale, and the inverse cancels it: a face at 0.5 gives a
        // plate at 2. A scale of 0 is kept out of the division.
        card.plate = &face.add<Sprite>(*look.plate)
                          .at(face.size().centre())
                          .scale(card.faceScale > 0 ? 1 / card.faceScale : 1)
                          .z(-1);
    }
}

void turnUp(const MemoryCard& card) {
    card.back.run(scaleTo(flipTime, 0, 1));
    card.face->run(delay(flipTime), scaleTo(flipTime, card.faceScale));
}

Action shakeAndFold(float height) {
    std::vector<Action> steps{delay(1.0)};
    for (const int distance : {5, -10, 8, -8, 4}) steps.push_back(moveBy(0.1, {distance, 0}));
    steps.push_back(scaleTo(flipTime, 0, height));
    return sequence(std::move(steps));
}

}  // namespace

MemoryCardGame::MemoryCardGame(Node& board, MemoryCardRecord record, const Look& look, Reactions reactions)
    : record_(std::move(record)), reactions_(std::move(reactions)) {
    addBacks(board, look);
    deal(look.grid);
    for (MemoryCard& card : cards_) addFace(board, card, look);
    for (int count = 0; count < 2; ++count) {
        sparkles_.push_back(&board.add<Particles>("sparkles (1).plist").at({265, 420}).z(50).stop());
    }
}

void MemoryCardGame::addBacks(Node& board, const Look& look) {
    // Each card keeps a reference to its entry, so the loop must run over `record_`, not over a
    // passing copy.
    for (const CardEntry& entry : record_.cards) {
        cards_.push_back({.entry = entry, .back = board.add<Sprite>(look.back).z(look.backZ)});
    }
}

void MemoryCardGame::deal(const CardGrid& grid) {
    // From here on cards are known by address, in `open_` and in the delayed actions too, so
    // `cards_` must not grow after `addBacks`.
    std::vector<MemoryCard*> pile;
    for (MemoryCard& card : cards_) pile.push_back(&card);
    // Cells fill row by row: with four columns, cell 5 is the second column of the second row.
    for (int cell = 0; const MemoryCard* card : shuffled(pile)) card->back.at(grid.cell(cell++));
}

// The gate is not asked here: the activity must hold taps back from `gate(false)` to `gate(true)`.
// An open or taken card is not found, so a second tap on the same card does nothing.
void MemoryCardGame::turnCardAt(Vec2 framePoint) {
    const auto card = std::ranges::find_if(cards_, [&](const MemoryCard& it) {
        return it.state == State::faceDown && it.back.covers(framePoint);
    });
    if (card == cards_.end()) return;
    turnUp(*card);
    playTapSound();
    card->state = State::open;
    if (!open_) {
        open_ = &*card;
        return;
    }
    // Empties `open_` before the comparison, so that the next tap starts a new pair whatever the
    // outcome.
    MemoryCard& first = *std::exchange(open_, nullptr);
    reactions_.gate(false);
    if (record_.matches(first.entry, card->entry)) return match(first, *card);
    mismatch(first, *card);
}

void MemoryCardGame::match(MemoryCard& first, MemoryCard& second) {
    for (MemoryCard* card : {&first, &second}) {
        card->state = State::taken;
        // Starts at 0.5 s, when the turn of 0.4 s is over, and ends at 0.9 s, when the sparkle
        // begins.
        const Action pulse =
            sequence(delay(0.5), scaleTo(0.2, card->faceScale + 0.05f), scaleTo(0.2, card->faceScale));
        card->face->run(pulse);
        card->label->run(pulse);
    }
    const Action sparkle = [this, &first, &second] {
        cardMatch(first, second);
        if (reactions_.meet) reactions_.meet(first, second);
    };
    const Action leave = [this, &first, &second] { reactions_.leave(first, second); };
    // The pair leaves 1.6 s after the tap.
    second.face->run(delay(0.9), sparkle, delay(0.7), leave);

    // Runs at the tap itself, as does `lastSuccess`, so both come before the sparkle and before
    // `leave`.
    reactions_.success();
    if (++pairsFound_ == record_.pairCount()) reactions_.lastSuccess();
}

void MemoryCardGame::cardMatch(const MemoryCard& first, const MemoryCard& second) {
    sparkles_[0]->at(second.face->position()).restart();
    sparkles_[1]->at(first.face->position()).restart();
    reactions_.sparkle();
}

void MemoryCardGame::mismatch(MemoryCard& first, MemoryCard& second) {
    reactions_.miss();
    for (MemoryCard* card : {&first, &second}) {
        card->state = State::faceDown;
        // The face folds from 1.5 to 1.7 s and the back unfolds from 1.6 s. The gate opens at 1.7
        // s, though both cards count as face down from the tap on.
        card->back.run(delay(lookTime + 0.1), scaleTo(flipTime, 1));
        card->face->run(shakeAndFold(card->faceScale));
    }
    second.back.run(delay(lookTime + 0.1), [] { regret(); });
    second.face->run(delay(lookTime + flipTime), [this] { reactions_.gate(true); });
}

}  // namespace zuvo
