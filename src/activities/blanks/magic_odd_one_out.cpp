/*
 * Plays rounds of finding the odd picture among four on a magic stage, after one demonstration
 * round. generateNewItems() starts a round by shuffling the pictures, and hint() ends one by
 * shrinking them, showing the hats and scheduling the next. Between the two, began() passes a tap
 * to findOdd(), which calls hint() again or finishes, or to refuse(). turn_ counts the
 * demonstration as well, and a picture that is still moving does not react to taps.
 */
#include "activities/blanks/magic_odd_one_out.h"

#include "activities/common/activity_data.h"
#include "app/hud/activity_feedback.h"
#include "app/shared_state/sound.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

const std::vector<float> slotXs{175, 375, 695, 895};
constexpr Seconds spin = 0.6;
constexpr float largestSide = 100;
// The data lists the three pictures that belong together first and the odd one after them.
constexpr std::size_t oddEntry = 3;

MagicOddOneOutEntry readEntry(const ActivityData& data, int count) {
    const std::vector<ActivityData> pictures = data.items();
    data.require(pictures.size() >= 4, "has fewer than four pictures");
    MagicOddOneOutEntry entry{.turns = count};
    for (std::size_t i = 0; i < entry.pictures.size(); ++i)
        entry.pictures[i] = pictures[i].touchablePicture();
    // Only a match with the odd picture is refused, as it would leave two right-looking answers;
    // the other three may repeat.
    for (std::size_t i = 0; i < oddEntry; ++i) {
        data.require(entry.pictures[i] != entry.pictures[oddEntry],
                     "shows the odd picture among the three that belong together");
    }
    data.require(count >= 1, "gives the child no turn of its own, so that the show would never end");
    return entry;
}

float fitScale(const Sprite& picture) {
    const Size size = picture.size();
    // The longer side decides: 250 by 100 is scaled by 100 / 250 = 0.4, while a picture of 80 by
    // 60 keeps its size.
    const float side = size.width > size.height ? size.width : size.height;
    return side > largestSide ? largestSide / side : 1;
}

}  // namespace

ScenePtr Magic_OddOneOut::createScene(const ActivityKey& key, int count, Worksheet worksheet) {
    return makeScene<Magic_OddOneOut>(std::move(worksheet),
                                      readEntry(ActivityData("MagicOddOut.plist")[key], count));
}

// Binds a method of hud_, so hud_ has to be built before the stage that receives this look.
MagicShowLook Magic_OddOneOut::look() {
    return {.hand = "Hand.png",
            .title = "Select the odd one out",
            .titleSize = 60,
            .titleWait = 1.5,
            .titleStays = 1.5,
            .hint = [this] { hint(); },
            .hintAt = 10.5,
            .listener = hud_.member(&StarCount::ownListener),
            .poses = MagicPoses::oddOneOut};
}

Magic_OddOneOut::Magic_OddOneOut(Worksheet worksheet, MagicOddOneOutEntry entry)
    : entry_(std::move(entry)),
      worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "Magic_OddOneOut").slideGuideIn(670).z(100).hideCharacter()),
      stage_(add<MagicShowStage>(*this, look())) {
    stage_.addSlots(slotXs);
    for (std::size_t i = 0; i < items_.size(); ++i)
        items_[i].picture = &add<Sprite>().at({slotXs[i] - 25, 315}).scale(0).z(1);
    after(0, &Magic_OddOneOut::generateNewItems);  // the demonstration's pictures, behind the front stage
    stage_.addFront();
    hud_.instructionLabel.hide();
    listen({.began = member(&Magic_OddOneOut::began)});
}

void Magic_OddOneOut::generateNewItems() {
    ++turn_;
    std::array<std::size_t, 4> order{0, 1, 2, 3};
    // A Fisher-Yates shuffle written out: place 3 swaps with one of 0 to 3, place 2 with 0 to 2,
    // place 1 with 0 or 1. The masks 3 and 1 do the work of % 4 and % 2.
    std::swap(order[3], order[rng::arc4random() & 3]);
    std::swap(order[2], order[rng::arc4random() % 3]);
    std::swap(order[1], order[rng::arc4random() & 1]);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        item.odd = order[i] == oddEntry;
        item.picture->picture(entry_.pictures[order[i]]);
        // Measured after the new picture is set, and kept because findOdd() returns to this scale
        // after its pulse.
        item.fit = fitScale(*item.picture);
        move(item, together(scaleTo(spin, item.fit).eased(ease::backOut), rotateBy(spin, -360)));
    }
}

void Magic_OddOneOut::hint() {
    // Only the first round, which the stage's timer ends through this method, has a demonstration;
    // later calls come from findOdd().
    if (turn_ == 1) {
        for (Item& item : items_) {
            if (item.odd) demonstrate(item);
        }
    }
    for (std::size_t i = 0; i < items_.size(); ++i) {
        move(items_[i], delay(itemDelay_),
             together(scaleTo(spin, 0).eased(ease::backIn), rotateBy(spin, 360)));
        // With a delay of 0.5 the pictures are gone at 1.1 s, the hats are out until 4.3 s, and
        // the new pictures start then. Touches open at 4.5 s, when those are still growing until
        // 4.9 s; the check of moves in began() covers that gap.
        stage_.slots()[i].hat->run(delay(itemDelay_ + spin), scaleTo(0.2, 0.7f), delay(3), scaleTo(0.2, 0),
                                   hud_.member(&StarCount::openOwnListener));
    }
    after(itemDelay_ + spin + 3.2, &Magic_OddOneOut::generateNewItems);
}

// The hand visits the last picture and then taps the odd one twice; the odd one hops, and a tick shows.
void Magic_OddOneOut::demonstrate(Item& odd) {
    audio::play("select the odd one out from the grop of objects.ogg");
    Sprite& hand = stage_.hand();
    hand.at(items_[0].picture->position()).opacity(255).rotation(0);
    // The hand arrives at the odd picture after 3.3 s and has tapped twice by 4.4 s, so the hop at
    // 5 s and the tick at 5.2 s follow as its result.
    hand.run(moveTo(1.5, items_[3].picture->position()), delay(0.3), moveTo(1.5, odd.picture->position()),
             delay(0.3), scaleTo(0.2, 0.9f), scaleTo(0.2, 1), scaleTo(0.2, 0.9f), scaleTo(0.2, 1),
             fadeOut(1.5));
    move(odd, delay(5), jumpBy(0.2, {}, 10, 4));
    add<Sprite>("Right_Sign.png")
        .at(odd.picture->position())
        .scale(0)
        .z(10)
        .run(delay(5.2), scaleTo(0, 1), together(scaleTo(1, 2), fadeOut(1)), removeSelf());
    odd.odd = false;  // nothing of the demonstration is an answer
}

void Magic_OddOneOut::began(const Touch& touch) {
    if (stage_.closed()) {
        stage_.open(touch.point);
        return;
    }
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        // A picture that is still coming out, going in or wobbling cannot be tapped.
        if (!item.picture->covers(touch.point) || item.moves > 0) continue;
        playTapSound();
        if (item.odd) return findOdd(i);
        return refuse(item);
    }
}

void Magic_OddOneOut::findOdd(std::size_t slot) {
    Item& item = items_[slot];
    move(item, scaleTo(0.2, item.fit + 0.05f), scaleTo(0.2, item.fit));
    stage_.sparkle().at(item.picture->position()).restart();
    // Closed before hint() is called, whose last step opens it again for the next round. After the
    // last round it stays closed.
    hud_.ownListener(false);
    praiseAnswer();
    // Turn 1 was the demonstration: with three turns for the child, the game ends on turn 4.
    if (turn_ == entry_.turns + 1) {
        hud_.finish(2.0);
    } else {
        // Longer than the pulse of 0.2 + 0.2 s above, so the found picture has settled before it
        // shrinks.
        itemDelay_ = 0.5;
        hint();
    }
    stage_.slots()[slot].burst->restart();
    item.odd = false;
    audio::play("aabra ka daabra.ogg");
    showSign("Right_Sign.png", item.picture->position());
    stage_.stopPosing();
    stage_.walkingMagician().clearTracks().play("Tap").thenLoop("Tap_4");
}

void Magic_OddOneOut::refuse(Item& item) {
    // The angles are absolute and end at 0, so the picture stands upright again after half a
    // second. The round goes on with the same pictures.
    move(item, rotateTo(0.1, 8), rotateTo(0.1, -8), rotateTo(0.1, 4), rotateTo(0.1, -4), rotateTo(0.1, 0));
    hud_.wrongAnswer();
    stage_.stopPosing();
    stage_.walkerRefuses();
    stage_.keepPosing(2);
    showSign("Wrong_Sign.png", item.picture->position());
}

void Magic_OddOneOut::showSign(const std::string& picture, Vec2 at) {
    // The sign removes itself after its second on screen, so repeated taps leave none behind.
    add<Sprite>(picture).at(at).z(10).run(together(scaleTo(1, 2), fadeOut(1)), removeSelf());
}

}  // namespace zuvo
