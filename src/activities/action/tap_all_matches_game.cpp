/*
 * Runs a search in which every toy that matches the board must be tapped, whatever the screen
 * looks like. readTapAllMatchesEntry turns the data into an entry; the constructor shuffles the
 * slots, has the form's hooks build the toys and the board, and listens for touches. judge then
 * passes each touch to tapBoard, find or refuse, which set their flags first and leave the show to
 * the form. The form's actions must end in settle to free a refused toy or a spun board.
 */
#include "activities/action/tap_all_matches_game.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/hud/activity_feedback.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"

namespace zuvo {

TapAllMatchesEntry readTapAllMatchesEntry(const ActivityData& data, const ActivityKey& key,
                                          const TapAllMatchesForm& form) {
    TapAllMatchesEntry entry{
        .toys = {},
        .board = readPickTarget(data["Target"], form.boardFallback, form.boardWordSize),
        .phonics = std::ranges::any_of(form.phonicsPrefixes,
                                       [&](const std::string& prefix) { return key.starts_with(prefix); })};
    // The data counts from 1: with twelve toys the names run from Object_1 to Object_12.
    for (int number = 1; number <= form.toyCount; ++number) {
        entry.toys.push_back(
            readPickObject(data[fmt::format("Object_{}", number)], form.toyFallback, form.toyWordSize));
    }
    // Toys match by the board's own tag, whatever its number; without one to find, the search never ends.
    data.require(
        std::ranges::any_of(entry.toys, [&](const PickObject& toy) { return toy.tag == entry.board.tag; }),
        "has no toy that matches its board");
    return entry;
}

TapAllMatchesGame::TapAllMatchesGame(Layer& screen, StarCount& hud, TapAllMatchesForm form,
                                     const TapAllMatchesEntry& entry)
    : hud_(hud), form_(std::move(form)), phonics_(entry.phonics), toys_(entry.toys.size()) {
    // Set before the loop, which already asks matches, and before addBoard, which reads it.
    board_.record = entry.board;
    std::vector<int> slots(toys_.size());
    for (std::size_t slot = 0; slot < slots.size(); ++slot) slots[slot] = static_cast<int>(slot);
    // A shuffle from the back: each place swaps with a random one at or before it, so every slot
    // is still used exactly once. The test comes before the decrement, so an empty list is
    // skipped.
    for (std::size_t index = slots.size(); index-- > 0;) {
        std::swap(slots[index], slots[rng::arc4random() % (index + 1)]);
    }
    // toys_ has its full size from the start and must not grow later, as the forms' actions keep
    // references to its elements.
    for (std::size_t index = 0; index < toys_.size(); ++index) {
        toys_[index].record = entry.toys[index];
        form_.addToy(toys_[index], static_cast<int>(index), slots[index]);
        if (matches(toys_[index])) ++matchCount_;
    }
    form_.addBoard(board_);
    if (phonics_) {
        // In a phonics round the target is only heard: first after 3 seconds, then every 8.
        board_.picture->hide();
        board_.word->hide();
        every(8.0, &TapAllMatchesGame::sayHint, {.firstDelay = 3.0});
        hud_.endsWithPlay(*this, &TapAllMatchesGame::sayHint);
    }
    screen.listen({.began = member(&TapAllMatchesGame::judge)});
}

void TapAllMatchesGame::settle(MatchToy& toy) {
    toy.turning = false;
    toy.answer->opacity(255);
}

void TapAllMatchesGame::settle(MatchBoard& board) {
    board.spinning = false;
    board.answer->opacity(255);
}

void TapAllMatchesGame::sayHint() {
    audio::play(board_.record.sound);
}

void TapAllMatchesGame::judge(const Touch& touch) {
    // After the last find, touches do nothing. A touch that the board takes does not reach the
    // toys, but while the board spins it lets touches through to them.
    if (foundCount_ == matchCount_ || tapBoard(touch.point)) return;
    for (std::size_t index = 0; index < toys_.size(); ++index) {
        MatchToy& toy = toys_[index];
        if (!toy.answerable() || !toy.answer->covers(touch.point)) continue;
        if (matches(toy)) {
            find(toy, static_cast<int>(index));
        } else {
            refuse(toy);
        }
    }
}

// The board answers even while it is hidden: its voice is the target then.
bool TapAllMatchesGame::tapBoard(Vec2 point) {
    if (board_.spinning || !board_.answer->covers(point)) return false;
    if (!form_.boardTapSound.empty()) audio::play(form_.boardTapSound);
    board_.spinning = true;  // at once: a second touch in this frame must not spin it again
    board_.answer->stopActions();
    board_.answer->opacity(254);
    form_.spinBoard(board_);
    if (phonics_) sayHint();
    return true;
}

void TapAllMatchesGame::find(MatchToy& toy, int index) {
    toy.found = true;  // at once, so that a second touch in this frame cannot count it again
    // Old actions have to stop before the hook starts its own, or the new ones would be stopped as
    // well.
    toy.answer->stopActions();
    toy.answer->opacity(254);
    form_.showFound(toy, index);
    ++foundCount_;
    if (phonics_ && form_.praiseSpeaksTarget) sayHint();
    praiseAnswer();
    // With three matches the first two finds end here, and the third celebrates and completes the
    // activity.
    if (foundCount_ != matchCount_) return;
    form_.celebrate();
    hud_.completeNow();
}

void TapAllMatchesGame::refuse(MatchToy& toy) {
    toy.turning = true;
    toy.answer->stopActions();
    toy.answer->opacity(254);
    form_.showWrong(toy);
    hud_.wrongAnswer();
}

}  // namespace zuvo
