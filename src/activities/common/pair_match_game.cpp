/*
 * Reads pairs from a flat list, deals them in two shuffled columns and judges the lines drawn
 * between them. `began` chooses the pair, `moved` draws the line and carries the marker along, and
 * `ended` tests the marker against the partner's circle, then calls `join` or the miss reaction.
 * The demonstration uses the same marker and line node beforehand, so touches must wait until
 * `startPlay` has called `touchesOpen_`. `dragged_` is null whenever no drag is under way.
 */
#include "activities/common/pair_match_game.h"

#include <utility>

#include "app/hud/activity_feedback.h"
#include "app/hud/star_count.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

constexpr std::string_view wordMark = "LABEL";
constexpr float largeWords = 80;
constexpr Seconds scrapeEvery = 1;

// "LABELcat" becomes the word "cat". The mark must stand at the very start, in capitals; other
// text is taken as a picture's name.
PairRecord::Card cardOf(const std::string& text) {
    if (text.starts_with(wordMark)) return {text.substr(wordMark.size()), true};
    return {text, false};
}

}  // namespace

// The list holds the left cards, then the right cards, then the numbers. With eleven values and a
// label size, 0 to 3 are left, 4 to 7 right, 8 and 9 the fits and 10 the font size.
PairRecord readPairs(const ActivityData& entry, PairRecordEnd end) {
    const std::vector<ActivityData> values = entry.items();
    const std::size_t numbers = end == PairRecordEnd::fitsAndLabelSize ? 3 : 2;
    // Must come before the subtraction, which is unsigned and would wrap round for a short list.
    entry.require(values.size() >= numbers + 2, "holds fewer than two cards");
    const std::size_t cards = values.size() - numbers;
    // Rounds down: of five cards the fifth is not read. The numbers are still found, as they are
    // counted from `cards`.
    const std::size_t pairs = cards / 2;
    entry.require(pairs <= PairMatchGame::mostPairs, "has more pairs than the board has rows");

    PairRecord record;
    for (std::size_t index = 0; index < pairs; ++index) {
        record.left.push_back(cardOf(values[index].text()));
        record.right.push_back(cardOf(values[pairs + index].text()));
    }
    record.leftFit = values[cards].integer();
    record.rightFit = values[cards + 1].integer();
    if (end == PairRecordEnd::fitsOnly) {
        record.leftLabelSize = record.leftFit;
        record.rightLabelSize = record.rightFit;
    } else {
        record.leftLabelSize = record.rightLabelSize = values[cards + 2].integer();
    }
    return record;
}

PairMatchGame::PairMatchGame(Layer& board, const PairRecord& record, PairBoardLayout layout,
                             ThemedReactions reactions)
    : board_(board),
      layout_(layout),
      reactions_(std::move(reactions)),
      dragLine_(&board.add<DrawNode>().z(10)),
      marker_(board.add<Sprite>(layout.marker).z(layout.markerZ).visible(layout.markerShown)),
      burst_(board.add<Particles>("sparkles (1).plist").z(50).stop()),
      hand_(board.add<Sprite>("tuvina_Hand.png").z(layout.handZ).hide()) {
    for (std::size_t index = 0; index < record.left.size(); ++index) {
        const auto leftWords = static_cast<float>(layout.largeLeftWords ? largeWords : record.leftLabelSize);
        // Partners share one entry of `pairs_`, so shuffling the rows cannot part them. The items
        // stand at height 0 until `deal`.
        pairs_.push_back(
            {addItem(record.left[index], layout.leftPictureX, layout.leftCircleX, record.leftFit, leftWords),
             addItem(record.right[index], layout.rightPictureX, layout.rightCircleX, record.rightFit,
                     static_cast<float>(record.rightLabelSize))});
    }
    marker_.scale(2);
    for (std::size_t index = 0; index < pairs_.size(); ++index) slotOrder_.push_back(index);
    // Both calls shuffle the same `slotOrder_`, one after the other, so each column gets an order
    // of its own.
    deal(true);
    deal(false);
    // The circle has its final height just now, after the deals. `front` needs at least one pair,
    // which `readPairs` ensures.
    marker_.at(pairs_.front().left.circle->position());
}

PairMatchGame::Item PairMatchGame::addItem(const PairRecord::Card& card, float pictureX, float circleX,
                                           int fit, float wordSize) {
    log::debug("card {}, a word: {}", card.text, card.isWord);
    Sprite& picture = board_.add<Sprite>("Apple.png");
    if (!card.isWord) picture.picture(card.text);
    // Measured after the card's own picture has been set, since the scale depends on its size.
    const float scale = StarCount::scaleToFit(picture, static_cast<float>(fit), static_cast<float>(fit));
    picture.scale(scale).at({pictureX, 0}).visible(!card.isWord);
    Label& word = board_.add<Label>(card.isWord ? card.text : std::string{}, "GROBOLD.ttf", wordSize)
                      .colour(layout_.wordColour.value_or(layout_.lineColour))
                      .at({pictureX, 0})
                      .visible(card.isWord);
    Sprite& circle = board_.add<Sprite>("Circle.png").at({circleX, 0});
    return {&picture, &word, &circle, scale};
}

// A fresh permutation of the rows, which goes on from the one before.
void PairMatchGame::deal(bool leftColumn) {
    // A Fisher-Yates shuffle: with four rows, place 3 is swapped with one of 0 to 3, place 2 with
    // one of 0 to 2 and place 1 with one of 0 and 1.
    for (std::size_t left = slotOrder_.size(); left >= 2; --left) {
        std::swap(slotOrder_[left - 1], slotOrder_[rng::arc4random() % left]);
    }
    for (std::size_t index = 0; index < pairs_.size(); ++index) {
        // With the default layout, slot 0 is at 563 and slot 3 at 563 - 3 * 150 = 113. The x set
        // by `addItem` is kept.
        const float y = layout_.firstRowY - layout_.rowStep * static_cast<float>(slotOrder_[index]);
        Item& item = leftColumn ? pairs_[index].left : pairs_[index].right;
        item.picture->at({item.picture->position().x, y});
        item.word->at({item.word->position().x, y});
        item.circle->at({item.circle->position().x, y});
    }
}

// `touchesOpen` must hold a function, as `startPlay` calls it without a check. The settings are
// stored because `followDemonstration` reads them at each frame.
void PairMatchGame::demonstrate(const PairDemonstration& demonstration, std::function<void()> touchesOpen) {
    demonstration_ = demonstration;
    touchesOpen_ = std::move(touchesOpen);
    marker_.at(pairs_.front().left.circle->position())
        .run(delay(demonstration.markerWait),
             moveTo(demonstration.travel, pairs_.front().right.circle->position()));
    hand_.picture(demonstration.hand).rotation(demonstration.handRotation);
    hand_.run(delay(demonstration.handAppears), appear());
    everyFrame(&PairMatchGame::followDemonstration);
    // Counted from this call, not from the marker's arrival: with a wait of 2 s and a travel of 1
    // s, `ends` must be at least 3 for the whole line to be seen.
    after(demonstration.ends, &PairMatchGame::startPlay);
}

void PairMatchGame::followDemonstration() {
    const Vec2 tip = marker_.position();
    // Redrawn from the fixed circle to wherever the marker is now, so the line grows as the marker
    // travels.
    dragLine_->clear().segment(pairs_.front().left.circle->position(), tip, demonstration_.lineRadius,
                               demonstration_.lineColour);
    hand_.at(tip + demonstration_.handFromTip);
}

void PairMatchGame::startPlay() {
    // Left running, it would go on drawing the demonstration's line into the new node.
    cancel(&PairMatchGame::followDemonstration);
    hand_.hide();
    dragLine_->remove();
    dragLine_ = &board_.add<DrawNode>().z(layout_.dragLineZAfterDemonstration);
    // Comes last, so that the first touch finds the new line node in place.
    touchesOpen_();
}

void PairMatchGame::began(Vec2 point) {
    for (Pair& pair : pairs_) {
        // Passing over joined pairs keeps `matchedCount_` from counting one twice.
        if (pair.joined) continue;
        // A drag may start in either column, and `fromLeft_` records which, so that the other
        // circle becomes the target.
        const bool onLeft = pair.left.circle->box().contains(point);
        if (!onLeft && !pair.right.circle->box().contains(point)) continue;
        audio::play("Tap Button.ogg");
        dragged_ = &pair;
        fromLeft_ = onLeft;
        marker_.at(point);  // a tap without a move is judged where it is, not where the last drag ended
    }
}

void PairMatchGame::moved(Vec2 point) {
    if (!dragged_) return;
    if (layout_.scrapingSound) scrape();
    const Sprite& origin = fromLeft_ ? *dragged_->left.circle : *dragged_->right.circle;
    dragLine_->clear().segment(origin.position(), point, layout_.lineRadius, layout_.lineColour);
    marker_.at(point);
}

void PairMatchGame::ended() {
    // Stands before the return below, so the sound is stopped even when no circle was taken.
    if (layout_.scrapingSound) audio::stop(scraping_);
    if (!dragged_) return;
    Pair& pair = *dragged_;
    const Sprite& partner = fromLeft_ ? *pair.right.circle : *pair.left.circle;
    // Clears `dragged_` and the line; the pair and its partner were taken from it above. The
    // marker keeps its place for the test below.
    forgetDrag();
    if (marker_.box().meets(partner.box())) {
        join(pair);
    } else {
        // Any other end counts as a miss, be it on another pair's circle or on the empty board.
        reactions_.miss();
    }
}

void PairMatchGame::forgetDrag() {
    dragged_ = nullptr;
    dragLine_->clear();
}

void PairMatchGame::scrape() {
    if (scrapeBlocked_) return;
    // `ended` stops the sound but does not lift this block, so a new drag within the same second
    // starts silent.
    scrapeBlocked_ = true;
    scraping_ = audio::play("Pacil_Rub.ogg");
    after(scrapeEvery, &PairMatchGame::Allow_Sound);
}

void PairMatchGame::join(Pair& pair) {
    pair.joined = true;
    for (const Item* item : {&pair.left, &pair.right}) {
        // Returns to the stored scale, not to the present one, so pulses cannot add up.
        item->picture->run(scaleTo(0.2, item->baseScale + 0.05f), scaleTo(0.2, item->baseScale));
    }
    const Vec2 from = pair.left.circle->position();
    const Vec2 to = pair.right.circle->position();
    // A node of its own for each pair, because `dragLine_` is cleared at the next drag.
    board_.add<DrawNode>().z(layout_.pairLineZ).segment(from, to, layout_.lineRadius, layout_.lineColour);
    burst_.at((from + to) * 0.5f).restart();
    // Raised before `won` is asked: with four pairs, the fourth join calls `success` and then
    // `lastSuccess`.
    ++matchedCount_;
    praiseAnswer();
    reactions_.success();
    if (won()) reactions_.lastSuccess();
}

}  // namespace zuvo
