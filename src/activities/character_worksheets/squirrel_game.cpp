/*
 * Runs the round from the first throw to the end. The constructor builds one Throw for each item
 * and starts a timer; throwNext sends them out in order, and dropCounter_ marks how many can be
 * touched. A touch goes through pickUp, drag_ and drop, and a right item on the basket goes on to
 * collect and checkGoal. The landed and used flags of a Throw keep the animations and the touches
 * in step. throws_ is filled once and must not grow later, since callbacks hold references into
 * it.
 */
#include "activities/character_worksheets/squirrel_game.h"

#include <algorithm>
#include <array>
#include <utility>

#include "activities/common/entrance.h"
#include "activities/common/flying_birds.h"
#include "activities/common/ink.h"
#include "app/drifting_clouds.h"
#include "app/shared_state/sound.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

constexpr int groundZ = 8;  // between the basket's back and its front

}  // namespace

std::span<const Vec2> SquirrelSetting::spotsFor(const KeyPrefixVariant& variant) const {
    return variant.object ? objectSpots : spots;
}

// Passes on the number of spots for this kind of key, so an entry with more items than that is
// refused.
SquirrelEntry SquirrelSetting::readEntry(const ActivityKey& key) const {
    const KeyPrefixVariant variant(key);
    return readSquirrelEntry(ActivityData(dataList)[key], variant, std::ssize(spotsFor(variant)));
}

SquirrelGame::SquirrelGame(Worksheet& worksheet, const SquirrelSetting& setting, KeyPrefixVariant variant,
                           SquirrelEntry entry)
    : setting_(setting),
      variant_(variant),
      entry_(std::move(entry)),
      worksheet_(worksheet),
      hud_(add<StarCount>(*this, worksheet_, "Snail_TrainFill").z(1000).slideGuideIn(670).hideCharacter()),
      squirrel_(add<Skeleton>("squirrel.json", "squirrel.atlas").loop("Idle")),
      basket_(add<Sprite>("Tree_Basket_Down.png").at(setting.basketAt).z(7)),
      burst_(add<Particles>("toolComplete.plist").at(setting.burstAt).z(100).stop()),
      hand_(add<HintHand>().at(setting.spotsFor(variant).front()).z(500).hide()) {
    squirrel_.at(setting.squirrelAt).scale(0.35).z(setting.squirrelZ);
    add<Sprite>("Tree_Basket_Up.png").at(setting.basketAt).z(10);
    // addItems must come before the timers below: throws_.size() sets the number of throws, and
    // hint reads the first one.
    addSky();
    addItems();
    showTarget();
    flyIn();

    // The interval is drawn once and holds for the whole game. The count matches throws_, so
    // throwNext does not run past its end.
    every(randomInt(2, 3), &SquirrelGame::throwNext, {.firstDelay = 1.0, .count = throws_.size()});
    sayInstruction(*this, setting.instruction);
    after(4.0, &SquirrelGame::hint);
    listen({.began = member(&SquirrelGame::pickUp),
            .moved = [this](const Touch& touch) { drag_.follow(touch); },
            .ended = member(&SquirrelGame::drop)});
    // Input stays closed until hint opens it: four seconds to the hand, then two more.
    hud_.allInput(false);
}

void SquirrelGame::addSky() {
    const std::vector<CloudPath> paths{
        {{-136, 710}, 20, -136}, {{-336, 730}, 25, -336}, {{-536, 730}, 30, -536, 50}};
    add<DriftingClouds>("car_rep_step1_cloud1.png", 1, paths).z(2);
    add<FlyingBirds>(std::array<Vec2, 3>{{{1174, 610}, {1224, 645}, {1274, 680}}}).z(2);
}

void SquirrelGame::addItems() {
    for (const Item& item : entry_.items) {
        Node& node = addItem(*this, entry_.kind, item, setting_.waiting);
        // The size before the insertion is the index of this item, so the first gets spot 0, the
        // second spot 1.
        throws_.push_back({&node, setting_.spotsFor(variant_)[throws_.size()], item.right()});
        // Until it is thrown, a picture waits at half its own size; throwNext later brings all
        // pictures to the size of the first.
        node.scale(entry_.kind == ItemKind::word ? 0.7f : item.size / 2).z(setting_.squirrelZ);
        node.visible(!setting_.hidesWaiting);
        colour(node);
    }
}

void SquirrelGame::showTarget() {
    // A phonics key shows no target, as the child has to go by the voice.
    if (variant_.phonics) {
        add<HintVoice>(worksheet_, entry_.hintSound, 10.0);
        return;
    }
    Node& target = addItem(*this, entry_.kind, entry_.target, setting_.target).z(11);
    colour(target);
    // Reads the scale that the target was given before the next line sets it to 0; the other way
    // round it would grow to nothing.
    const Action grow = scaleTo(1.0, target.scale()).eased(ease::rateIn(setting_.targetRate));
    target.scale(0).run(grow);
}

void SquirrelGame::colour(Node& item) const {
    const Colour ink = anyInk();
    if (auto* word = dynamic_cast<Label*>(&item)) {
        // Words take the ink with any key, pictures only with a Hindi one.
        word->colour(ink);
    } else if (variant_.hindi) {
        item.tint(ink);
    }
}

void SquirrelGame::flyIn() {
    // A negative x scale mirrors him to face the way he flies. From -10 to 1012 he keeps 0.4.
    const bool leftwards = setting_.flyTo.x < setting_.flyFrom.x;
    character_ = &add<ActivityCharacter>(IdleGestures::withoutWave);
    character_->at(setting_.flyFrom).scale(leftwards ? -0.4f : 0.4f, 0.4f).z(setting_.characterZ);
    flyAcross(*character_, setting_.flyTo, member(&SquirrelGame::landCharacter));
}

void SquirrelGame::landCharacter() {
    // Hands over his present scales, so a mirrored character stays mirrored as he lands.
    land(*character_, setting_.landAt, {character_->scaleX(), character_->scaleY()}).then("Idle");
    character_->idleEvery(randomInt(5, 6));
}

void SquirrelGame::hint() {
    hand_.showDrag(throws_.front().spot, setting_.handTo);
    hud_.after(2.0, &StarCount::openAllInput);
}

void SquirrelGame::throwNext() {
    squirrel_.play("Tap").thenLoop(rng::odd() ? "Idle_EB" : "Idle");
    Throw& next = throws_.at(dropCounter_++);
    // Runs after the hop, so the item keeps the squirrel's z until it has left him, and only then
    // moves to the ground's layer.
    const auto comeForward = [this, &next] { bob(next.item->z(groundZ)); };
    // landed is set only at the very end. Until then pickUp treats the item as still in flight.
    next.item->run(delay(0.47), appear(), jumpTo(0.5, setting_.hopTo, 10, 1), comeForward,
                   together(setting_.flight(next.spot, entry_.kind), scaleTo(1.0, entry_.landedScale())),
                   [&next] { next.landed = true; });
}

void SquirrelGame::bob(Node& item) const {
    const float size = entry_.landedScale();
    item.run(bobbing(randomInt(2, 3), setting_.swell * size, size));
}

void SquirrelGame::pickUp(const Touch& touch) {
    Throw* taken = throwAt(touch.point);
    // Once the goal is reached nothing more can be taken, even items thrown after that.
    if (!taken || rightCount_ == entry_.goal) return;
    playTapSound();
    hand_.dismiss();

    Node& item = *taken->item;
    // Caught in flight: stopping the actions also drops the rest of the throw, so its final scale,
    // layer and bobbing are applied here. Setting landed keeps a later catch from doing this
    // again.
    if (!std::exchange(taken->landed, true)) {
        item.stopActions();
        bob(item.scale(entry_.landedScale()).z(groundZ));
    }
    // Wherever it is caught, it goes back to its spot.
    const Vec2 caughtAt = item.position();
    // The item stands on its spot while drag_ takes hold of it, and is then put back where it was
    // caught.
    drag_.pickUp(item.at(taken->spot), touch);
    item.at(caughtAt);
}

// Looks only at items already thrown. If the second and fifth overlap under the finger, the second
// is taken, or the fifth with takesNewest, because later matches then overwrite earlier ones.
SquirrelGame::Throw* SquirrelGame::throwAt(Vec2 point) {
    if (point.y > setting_.highestReach) return nullptr;
    Throw* found = nullptr;
    for (Throw& each : std::span(throws_).first(dropCounter_)) {
        const Node& item = *each.item;
        const bool takable = item.visible() && !each.used && item.covers(point);
        if (takable && (!found || setting_.takesNewest)) found = &each;
    }
    return found;
}

void SquirrelGame::drop(const Touch&) {
    const auto dropped = drag_.release();
    if (!dropped) return;
    // What counts is whether the two boxes meet, not where the finger is.
    const bool onBasket = dropped->node.box().meets(basket_.box());
    Throw& thrown = throwOf(dropped->node);
    if (onBasket && thrown.right) return collect(thrown);

    dropped->returnHome();
    // Missing the basket costs nothing; only a wrong item dropped on it is counted as a wrong
    // answer.
    if (!onBasket) return;
    hud_.wrongAnswer();
    character_->sadGesture();
}

bool SquirrelGame::spent(const Node& item) const {
    const auto found = std::ranges::find(throws_, &item, &Throw::item);
    return found != throws_.end() && found->used;
}

bool SquirrelGame::isRight(const Node& item) const {
    const auto found = std::ranges::find(throws_, &item, &Throw::item);
    return found != throws_.end() && found->right;
}

std::vector<Node*> SquirrelGame::items() const {
    std::vector<Node*> items;
    for (const Throw& each : throws_) items.push_back(each.item);
    return items;
}

// The node must belong to throws_, as the result is dereferenced unchecked. drop passes only nodes
// that came from pickUp.
SquirrelGame::Throw& SquirrelGame::throwOf(const Node& item) {
    return *std::ranges::find(throws_, &item, &Throw::item);
}

void SquirrelGame::collect(Throw& taken) {
    Node& item = *taken.item;
    // Marked before any animation starts, so throwAt passes over it from now on.
    taken.used = true;
    hud_.allInput(false);
    hud_.after(1.3, &StarCount::openAllInput);
    burst_.restart();
    happyGesture();

    // Ends the bobbing, which would otherwise go on changing the scale while the item shrinks into
    // the basket.
    item.opacity(spentOpacity).stopActions();
    const Action hop = jumpTo(0.3, setting_.rimPoint(), 20, 1);
    // After the hop to the rim the item drops to z 8, between the basket's back (7) and front
    // (10), so it sinks behind the front.
    const Action stow = sequence(
        hop, [&item] { item.z(groundZ); }, setting_.sink());
    if (setting_.namesTheItem) {
        audio::play(entry_.rightSound);
        item.run(stow, praiseAnswer);
    } else {
        praiseAnswer();
        item.run(stow);
    }
    ++rightCount_;
    after(0.1, &SquirrelGame::checkGoal);
}

void SquirrelGame::checkGoal() {
    // pickUp refuses items once the count equals the goal, so the count cannot step past it.
    if (rightCount_ != entry_.goal) return;
    happyGesture();
    praiseAnswer();
    if (setting_.endsAtOnce) {
        add<Particles>("fallingstar.plist").at(frame::centre).z(1000).duration(1.5);
        hud_.completeNow();
    } else {
        // Items not yet thrown stay unmarked, but the check in pickUp keeps them from being taken.
        for (Throw& each : std::span(throws_).first(dropCounter_)) {
            each.used = true;
            each.item->opacity(spentOpacity);
        }
        hud_.finish(1.0);
    }
}

void SquirrelGame::happyGesture() {
    if (rng::odd()) {
        character_->clearTracks().play("Tap_11_Clap").then("Tap_10_Dance");
    } else {
        character_->clearTracks().play("Tap_1_jump").thenLoop("Tap_6_Dance");
    }
    character_->idleEvery(randomInt(6, 7));
}

}  // namespace zuvo
