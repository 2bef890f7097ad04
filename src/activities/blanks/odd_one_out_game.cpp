/*
 * Runs one key of the odd-one-out game on a layer that a screen provides. The constructor shuts
 * touches and deals four cards; after hintAt, hint() either opens touches or, on the first key,
 * plays the demonstration, which clears the cards and deals them again before touches open. From
 * then on began() sends a tap to findOdd() or refuse(), which answer through the shared StarCount
 * and the look's callbacks. findOdd() also schedules the step to the next key or the finale.
 * cards_ keeps the order of the pictures, so index 3 is the odd one in whatever column it stands.
 */
#include "activities/blanks/odd_one_out_game.h"

#include <fmt/core.h>

#include "app/hud/activity_feedback.h"
#include "app/hud/star_count.h"
#include "app/shared_state/sound.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

constexpr int oddTag = 10;
constexpr std::size_t odd = 3;
// Where a found board's chain is left hanging, by the deal: above the odd board's column.
constexpr std::array<Vec2, 4> chainAnchors{{{858, 1000}, {145, 1000}, {384, 1000}, {621, 1000}}};

Action swing() {
    return sequence(delay(0.2), rotateTo(0.2, 10), rotateTo(0.2, -8), rotateTo(0.15, 6), rotateTo(0.15, -4),
                    rotateTo(0.1, 2), rotateTo(0.1, -2), rotateTo(0.1, 0));
}

Action shake() {
    return sequence(rotateTo(0.1, -5), rotateTo(0.1, 5), rotateTo(0.1, -5), rotateTo(0.1, 5),
                    rotateTo(0.1, 0));
}

Action pressTwice() {
    return sequence(scaleTo(0.2, 0.9f), scaleTo(0.2, 1), scaleTo(0.2, 0.9f), scaleTo(0.2, 1));
}

}  // namespace

OddOneOutEntry readOddOneOutEntry(const ActivityData& data) {
    OddOneOutEntry entry{.title = data["label_text"].text(), .titleSize = data["font_size"].real()};
    const ActivityData pictures = data["image_name"];
    const ActivityData scales = data["scale"];
    for (std::size_t j = 0; j < entry.pictures.size(); ++j) {
        entry.pictures[j] = pictures[fmt::format("image_{}", j + 1)].touchablePicture();
        entry.scales[j] = touchableScale(scales[fmt::format("scale_{}", j + 1)], entry.pictures[j]);
    }
    return entry;
}

// drag_ reads look_ and not the parameter, which has been moved from by then. Without a carried
// node its z is 0, and began() picks nothing up.
OddOneOutGame::OddOneOutGame(Layer& layer, StarCount& hud, OddOneOutLook look, const KeyListWalker& keys,
                             OddOneOutEntry entry)
    : layer_(layer),
      hud_(hud),
      look_(std::move(look)),
      keys_(keys),
      entry_(std::move(entry)),
      drag_(look_.carried ? look_.carried->z() : 0, Grip::centred) {
    layer_.listen({.began = [this](const Touch& touch) { began(touch); },
                   .moved = [this](const Touch& touch) { drag_.follow(touch); },
                   .ended = [this](const Touch&) { drag_.release(); }});
    hud_.allInput(false);
    dealCards();
    hand_ = &layer_.add<Sprite>("tuvina_Hand.png").anchor({0.75f, 1}).rotation(-50).z(500).hide();
    sparkle_ = &layer_.add<Particles>("toolComplete.plist").z(50).stop();
    starFall_ = &layer_.add<Particles>("fallingstar.plist").at(frame::centre).duration(1.5).z(1000).stop();
    after(look_.hintAt, &OddOneOutGame::hint);
}

void OddOneOutGame::dealCards() {
    if (keys_.isFirst() && dealState_ == 0) {
        deal_ = 1;  // the hand shows the odd one in the last column
    } else if (keys_.isFirst() && dealState_ == 1) {
        deal_ = randomInt(2, 4);  // and then it stands elsewhere
        dealState_ = 50;
        demonstrating_ = false;
    } else {
        deal_ = randomInt(1, 4);
    }
    for (int j = 0; j < 4; ++j) dealCard(j);
    if (look_.onBoards) after(2.0, &OddOneOutGame::idleEffect);
    // Raised only after the cards are dealt, since dealCard() takes 0 as the sign to drop the
    // boards in from above.
    if (dealState_ == 0) dealState_ = 1;
}

void OddOneOutGame::dealCard(int j) {
    // Deal n shifts the pictures n - 1 columns to the right, wrapping round: with deal_ 3 the odd
    // picture, j = 3, gets column (3 + 3 - 1) % 4 = 1, and chainAnchors[2], at x 384, belongs to
    // that column.
    Card card{.column = (j + deal_ - 1) % 4, .odd = j == odd};
    const Vec2 place = look_.columns[card.column];
    const std::string& picture = entry_.pictures[j];
    if (look_.onBoards) {
        Sprite& board = layer_.add<Sprite>("Odd_One_Out_2_bord.png").anchor({0.5f, 1}).z(6);
        if (dealState_ == 0) {
            board.at(place + Vec2{0, 1500});
            board.run(delay(j), moveTo(1.0, place).eased(ease::backInOut));
        } else {
            board.at(place);
        }
        // As a child of the board the chain drops, sways and is removed with it, until findOdd()
        // moves it to the layer.
        Sprite& chain = board.add<Sprite>("Odd_One_Out_2_chain.png").anchor({0.5f, 1}).z(-5);
        chain.at({108, chain.size().height / 2 + 307});
        const Size face = board.size();
        card.board = &board;
        card.chain = &chain;
        card.picture = &board.add<Sprite>(picture).at({face.width / 2, face.height / 2 - 15}).z(10);
    } else {
        card.cover =
            &layer_.add<Sprite>("Odd_One_Out_1_Screen.jpg").at(look_.covers[card.column]).z(6).hide();
        card.picture = &layer_.add<Sprite>(picture).at(place).z(5);
    }
    card.picture->scale(entry_.scales[j]).run(swing());
    if (card.odd) card.picture->tag(oddTag);
    cards_.push_back(card);
}

// The boards sway on their chains, one after another.
void OddOneOutGame::idleEffect() {
    for (std::size_t j = 0; j < cards_.size(); ++j) {
        // One round lasts 6 s, as long as its longest strands, and its moves add up to nothing
        // (+8, -8, then +8 and -8 at once), so the swaying does not make a board drift over many
        // rounds.
        cards_[j].board->drawWithinHalfAPixel().run(
            delay(0.6 * static_cast<double>(j)),
            forever(together(sequence(skewTo(2, 1, 1), skewBy(2, -1, 1), moveBy(2, {0, -8})),
                             sequence(moveBy(2, {0, 8}), moveBy(2, {0, -8}), moveBy(2, {0, 8})),
                             sequence(scaleTo(2, 1, 0.96f), scaleTo(2, 1, 1)))));
    }
}

Vec2 OddOneOutGame::placeOf(const Card& card) const {
    return look_.columns[card.column] - Vec2{0, look_.handBelow};
}

void OddOneOutGame::hint() {
    if (!keys_.isFirst()) {
        hud_.allInput(true);
        hand_->z(-1000);
        return;
    }
    demonstrate();
}

// The hand moves from the second picture to the odd one and taps it twice; then the cards are dealt afresh.
void OddOneOutGame::demonstrate() {
    demonstrating_ = true;
    hand_->at(placeOf(cards_[1])).opacity(255).show();
    // Move, pause, two presses and fade take 1.5 + 0.2 + 0.8 + 1.0 = 3.5 s, which is just when the
    // cards are removed.
    hand_->run(moveTo(1.5, placeOf(cards_[odd])), delay(0.2), pressTwice(), fadeOut(1.0));
    if (look_.voiceAtDemonstration >= 0) after(look_.voiceAtDemonstration, &OddOneOutGame::sayInstruction);
    after(3.5, &OddOneOutGame::removeCards);
    // The deal must come after the removal: dealCard() appends to cards_, so in the other order
    // removeCards() would take the new cards away too.
    after(3.51, &OddOneOutGame::dealCards);
    // Scheduled on hud_, because that is where findOdd() cancels it.
    hud_.after(6.0, &StarCount::openAllInput);
}

void OddOneOutGame::removeCards() {
    for (const Card& card : cards_) {
        if (card.board) {
            card.board->remove();
        } else {
            card.picture->remove();
            card.cover->remove();
        }
    }
    cards_.clear();
}

void OddOneOutGame::began(const Touch& touch) {
    // What a touch that was cut off carried, as the right tap's, stays where it was too.
    drag_.release();
    if (look_.carried) drag_.pickUp(*look_.carried, touch);
    for (std::size_t j = 0; j < cards_.size(); ++j) {
        Card& card = cards_[j];
        if (card.busy || !card.picture->covers(touch.point)) continue;
        if (card.odd) return findOdd(card);
        refuse(card);
    }
}

void OddOneOutGame::findOdd(Card& card) {
    found_ = true;
    card.busy = true;
    hand_->stopActions();
    hand_->hide().z(-10000);
    // A wrong tap just before would switch touches on again, and later taps would be judged while the
    // found picture leaves.
    hud_.cancel(&StarCount::openAllInput);
    hud_.allInput(false);
    Sprite& picture = *card.picture;
    if (card.board) {
        // Left on the board, the chain would fall with it. Its place was relative to the board, so
        // it is set anew for the layer, over the column that this deal gave the odd picture.
        layer_.adopt(*card.chain);
        card.chain->at(chainAnchors[deal_ - 1]).z(5);
        card.board->stopActions();
        picture.run(delay(0.6), jumpBy(0.2, {}, 10, 4), rotateBy(0.6, 360).eased(ease::backIn));
        // The picture's spin is over at 1.4 s; the board then leaves at 1.6 s and is below the
        // screen at 2.6 s, its top edge at -250.
        card.board->run(delay(1.6), moveTo(1.0, {static_cast<float>(randomInt(200, 300)), -250}));
        // The picture's own position is relative to the board here, so the sparkle is placed from
        // the board's.
        sparkle_->at(card.board->position() - Vec2{0, 85}).restart();
    } else {
        picture.run(delay(0.6), jumpBy(0.2, {}, 10, 4), rotateBy(0.6, 360).eased(ease::backIn),
                    scaleTo(0.2, 0));
        // The picture has shrunk to nothing after 0.6 + 0.2 + 0.6 + 0.2 = 1.6 s, and the cover
        // appears at that moment.
        card.cover->run(delay(1.6), appear());
        sparkle_->at(picture.position()).restart();
    }
    praiseAnswer();
    playTapSound();
    if (look_.right) look_.right();
    if (keys_.isLast()) hud_.finish(look_.nextKeyAfter);
    after(look_.nextKeyAfter, &OddOneOutGame::nextKeyOrFinale);
}

void OddOneOutGame::refuse(Card& card) {
    hud_.wrongAnswer();
    playTapSound();
    if (look_.wrong) look_.wrong();
    if (!look_.wrongTapWaits) {
        card.picture->run(shake());
        return;
    }
    hud_.after(1.0, &StarCount::openAllInput);
    card.busy = true;
    // The captured reference stays good because cards_ is neither grown nor cleared once the
    // demonstration's second deal is done, which is before touches open.
    card.picture->run(shake(), [&card] { card.busy = false; });
}

void OddOneOutGame::nextKeyOrFinale() {
    if (look_.nextKey()) return;
    starFall_->restart();
    if (look_.finale) look_.finale();
}

void OddOneOutGame::sayInstruction() {
    audio::play("select the odd object from the group of object.ogg");
}

}  // namespace zuvo
