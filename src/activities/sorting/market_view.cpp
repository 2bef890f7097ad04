/*
 * Runs a sorting game on a wide strip of shops that slides left behind trolleys which stay on the
 * screen. The entry is read and checked in full before the scene is made. pick hides a shelf thing
 * and hands a copy to the drag; release judges the copy and calls putIn or sendBack. putIn counts
 * the right drops against the shop's goal and leads to nextShop or the finish. Places on the strip
 * and on the screen differ by shop_ times shopWidth, so the two must be kept apart.
 */
#include "activities/sorting/market_view.h"

#include <fmt/core.h>

#include <numeric>
#include <utility>

#include "app/hud/activity_feedback.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/skeleton/skeleton.h"

namespace zuvo {
namespace {

constexpr float shopWidth = 1024;
// Three shelves of four. Each slot is where a thing's bottom centre stands, as addThings anchors
// the sprites at {0.5, 0}.
constexpr std::array<Vec2, 12> shelfSlots{{{230, 504},
                                           {430, 504},
                                           {630, 504},
                                           {800, 504},
                                           {230, 369},
                                           {430, 369},
                                           {630, 369},
                                           {800, 369},
                                           {230, 267},
                                           {430, 267},
                                           {630, 267},
                                           {800, 267}}};

MarketEntry::Hint readHint(const ActivityData& hint) {
    MarketEntry::Hint read{
        hint["ImageName"].text(),
        hint["ImageSize"].integerWithin(visibleAtLeast, visibleAtMost),
        {static_cast<float>(hint["PosX"].integer()), static_cast<float>(hint["PosY"].integer())},
        hint["SetTag"].integer(),
        {hint["R"].integerWithin(0, 255), hint["G"].integerWithin(0, 255), hint["B"].integerWithin(0, 255)}};
    hint["FlipX"].flag();
    if (!read.name.starts_with("LABEL")) hint["ImageName"].touchablePicture();
    return read;
}

// The twelve slots of each shop, shuffled afresh.
std::array<int, 12> shuffledSlots() {
    std::array<int, 12> slots{};
    std::iota(slots.begin(), slots.end(), 0);
    // A Fisher-Yates shuffle: the remainder lies from 0 to i, so a slot may also stay where it is.
    // With i = 11 the partner is one of 0 to 11; the loop ends at 1, since slot 0 has no partner
    // left.
    for (int i = 11; i >= 1; --i) std::swap(slots[i], slots[rng::arc4random() % (i + 1)]);
    return slots;
}

}  // namespace

MarketEntry readMarketEntry(const ActivityData& data) {
    MarketEntry entry;
    const ActivityData hints = data["Hint"];
    const int shops = static_cast<int>(hints.memberNames().size());
    hints.require(shops == 3 || shops == 4, "holds not three or four shops");
    for (int s = 1; s <= shops; ++s) {
        MarketEntry::Shop shop;
        const ActivityData shopHints = hints[fmt::format("Store_{}_Hint", s)];
        // Two hints are needed, one for each trolley; further ones are accepted but not read.
        shopHints.require(shopHints.memberNames().size() >= 2, "holds fewer than two hints");
        for (int h = 0; h < 2; ++h) shop.hints[h] = readHint(shopHints[fmt::format("Hint_{}", h + 1)]);
        const ActivityData store = data[fmt::format("Store_{}", s)];
        store.require(store.memberNames().size() == shop.things.size(), "holds not twelve things");
        for (int j = 0; j < std::ssize(shop.things); ++j) {
            const ActivityData thing = store[fmt::format("Object{}", j + 1)];
            shop.things[j] = {thing["ImageName"].touchablePicture(),
                              thing["ImageSize"].integerWithin(visibleAtLeast, visibleAtMost),
                              thing["FlipX"].flag(), thing["SetTag"].integer()};
            // The comparison adds 1 or 0, so a thing that matches both hints counts once. With
            // hint tags 1 and 2, five things of tag 1, three of tag 2 and four of tag 3 give a
            // goal of 8.
            shop.goal += shop.things[j].tag == shop.hints[0].tag || shop.things[j].tag == shop.hints[1].tag;
        }
        // A shop where nothing matches could never be left.
        store.require(shop.goal > 0, "holds nothing that matches its hints");
        entry.shops.push_back(shop);
    }
    return entry;
}

ScenePtr Market_View::createScene(const ActivityKey& key, Worksheet worksheet) {
    return makeScene<Market_View>(std::move(worksheet),
                                  readMarketEntry(ActivityData("Market_Sorting.plist")[key]));
}

Market_View::Market_View(Worksheet worksheet, MarketEntry entry)
    : entry_(std::move(entry)),
      worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "Sorting_SuperMarket").z(500).slideGuideIn(660).hideCharacter()),
      strip_(add<Layer>().z(0)) {
    strip_.setSize({shopWidth * 4, 768});
    for (int shop = 0; shop < 4; ++shop)
        strip_.add<Sprite>("01_Soating_1_Bg_3.jpg").at({512 + shopWidth * shop, 384});
    addThings();
    addTrolleys();
    // Must follow addTrolleys, which makes the pictures and words that are filled in here.
    showHints();
    sparkle_ = &add<Particles>("sparkles.plist").at({153, 505}).z(5000).stop();
    listen({.began = member(&Market_View::pick),
            .moved = [this](const Touch& touch) { drag_.follow(touch); },
            .ended = member(&Market_View::release)});
    after(1.5, &Market_View::sayInstruction);
}

void Market_View::addThings() {
    // things_ is filled here once and keeps its length afterwards, so held_ and the references
    // passed to putIn and sendBack stay valid.
    things_.reserve(entry_.shops.size() * 12);
    for (int shop = 0; shop < std::ssize(entry_.shops); ++shop) {
        const auto slots = shuffledSlots();
        for (int j = 0; j < 12; ++j) {
            const MarketEntry::Thing& thing = entry_.shops[shop].things[j];
            // Slot {430, 504} in the third shop, shop = 2, gives {2478, 504} on the strip.
            const Vec2 place = shelfSlots[slots[j]] + Vec2{shopWidth * shop, 0};
            Sprite& sprite = strip_.add<Sprite>(thing.picture)
                                 .anchor({0.5, 0})
                                 .at(place)
                                 .flipX(thing.mirrored)
                                 .tag(thing.tag);
            const float scale = StarCount::scaleToFit(sprite, thing.size, thing.size);
            sprite.scale(scale);
            things_.push_back({thing, sprite, place, scale});
        }
    }
}

void Market_View::addTrolleys() {
    trolleys_[0] = &add<Sprite>("01_Soating_1_Tolli_Front.png").at({-261, 160}).scale(0.7);
    trolleys_[0]->run(moveTo(3.0, {261, 160}), member(&Market_View::idleWithTrolley));
    trolleys_[1] = &add<Sprite>("01_Soating_1_Tolli_Front.png").at({-102, 151}).scale(0.7);
    trolleys_[1]->run(moveTo(3.0, {416, 151}));
    // The boy pushes the first trolley, whichever character the child chose.
    character_ =
        &trolleys_[0]->add<Skeleton>("Boy_Tolli.json", "Boy_Tolli.atlas").at({-106, -168}).scale(0.9).z(-2);
    character_->setupPose().clearTracks().timeScale(0.7).loop("Side_Walk_2_EB_Tolli");
    for (int trolley = 0; trolley < 2; ++trolley) {
        const MarketEntry::Hint& hint = entry_.shops[0].hints[trolley];
        // Each trolley gets both a picture and a word at the hint's place; showHints then makes
        // one of the two visible.
        hintPictures_[trolley] = &trolleys_[trolley]->add<Sprite>("Apple.png").at(hint.place);
        hintWords_[trolley] =
            &trolleys_[trolley]->add<Label>("", "GROBOLD.ttf", hint.size).at(hint.place).colour(hint.colour);
    }
}

// A later shop changes the hints' pictures, words and tags; their places, sizes and colours stay the first's.
void Market_View::showHints() {
    for (int trolley = 0; trolley < 2; ++trolley) {
        const MarketEntry::Hint& hint = entry_.shops[shop_].hints[trolley];
        const bool word = hint.name.starts_with("LABEL");
        log::debug("String ::: {}", hint.name);
        log::debug("Is Label ::: {}", static_cast<int>(hint.name.find("LABEL")));
        hintTags_[trolley] = hint.tag;
        // substr(5) cuts off the five letters of LABEL: "LABELRed" shows "Red".
        hintWords_[trolley]->text(word ? hint.name.substr(5) : "").visible(word);
        Sprite& picture = *hintPictures_[trolley];
        picture.visible(!word);
        // The new picture is set before scaleToFit measures it, since C++17 evaluates the object
        // of a call before its arguments. If the line is split up, the steps must keep this order.
        if (!word) picture.picture(hint.name).scale(StarCount::scaleToFit(picture, hint.size, hint.size));
    }
}

bool Market_View::matches(const ShelfThing& thing, int trolley) const {
    return thing.entry.tag == hintTags_[trolley];
}

// Reverses the sum in addThings: {2478, 504} with shop_ at 2 is {430, 504}. It holds while the
// strip is at rest.
Vec2 Market_View::onScreen(const ShelfThing& thing) const {
    return thing.place - Vec2{shopWidth * static_cast<float>(shop_), 0};
}

void Market_View::sayInstruction() {
    audio::play("Help children to find the item from super market.ogg");
}

void Market_View::idleWithTrolley() {
    character_->loop("Side_Idle_EB_Tolli");
}

void Market_View::pick(const Touch& touch) {
    if (held_) return;
    const Vec2 point = strip_.toLocal(touch.point);
    for (ShelfThing& thing : things_) {
        // Things in a trolley have left the strip, so their boxes no longer compare with point.
        // Hidden ones are on their way back from a wrong drop. Where boxes overlap, the first in
        // things_ wins.
        if (thing.inTrolley || !thing.sprite.visible() || !thing.sprite.box().contains(point)) continue;
        held_ = &thing;
        thing.sprite.hide();
        Sprite& copy =
            add<Sprite>(thing.entry.picture).at(onScreen(thing)).scale(thing.scale).tag(thing.entry.tag);
        drag_.pickUp(copy, touch);
        return;
    }
}

void Market_View::release(const Touch& touch) {
    if (!held_) return;
    drag_.follow(touch);
    ShelfThing& thing = *std::exchange(held_, nullptr);
    Node& copy = drag_.release()->node;
    hud_.allInput(false);
    hud_.after(0.5, &StarCount::openAllInput);
    const Rect carried = copy.box();
    // A copy that touches both trolleys is judged by the first trolley's hint alone.
    if (trolleys_[0]->box().meets(carried))
        return matches(thing, 0) ? putIn(thing, copy, 0) : sendBack(thing, copy);
    if (trolleys_[1]->box().meets(carried) && matches(thing, 1)) return putIn(thing, copy, 1);
    sendBack(thing, copy);
}

void Market_View::putIn(ShelfThing& thing, Node& copy, int index) {
    Sprite& trolley = *trolleys_[index];
    // The shelf sprite itself moves into the trolley and stays there when the strip slides on;
    // only the copy is removed. Its z of -1 keeps it in front of the boy at -2.
    trolley.adopt(thing.sprite);
    thing.sprite.z(-1);
    thing.inTrolley = true;
    sparkle_->at(trolley.position());
    copy.remove();
    const Vec2 top{trolley.size().width / 2, trolley.size().height};
    const Vec2 drop{static_cast<float>(randomInt(-50, 50)), -static_cast<float>(randomInt(50, 100))};
    const float turn = randomInt(-30, 45);
    thing.sprite.run(
        place(top), appear(),
        together(moveBy(0.4, drop), rotateTo(0, turn),
                 scaleTo(0.4, StarCount::scaleToFit(thing.sprite, 80, 80))),
        [this] { sparkle_->restart(); }, [] { praiseAnswer(); });
    // Counted at once, not when the thing has landed. With a goal of 3 the first two drops return
    // here; the third starts nextShop after 0.5 s, when the 0.4 s fall is over.
    if (++rightDrops_ < entry_.shops[shop_].goal) return;
    if (shop_ + 1 == std::ssize(entry_.shops)) return hud_.finish(0.5);
    after(0.5, &Market_View::nextShop);
}

void Market_View::sendBack(ShelfThing& thing, Node& copy) {
    hud_.wrongAnswer(WrongSound::oneInSix);
    copy.run(moveTo(0.2, onScreen(thing)), removeSelf());
    // The sprite waits for the 0.2 s that the copy flies. The two times must change together, or
    // the thing would show twice or be gone for a moment.
    thing.sprite.run(delay(0.2), appear());
}

void Market_View::nextShop() {
    hud_.allInput(false);
    rightDrops_ = 0;
    strip_.run(moveTo(3.0, {-shopWidth * static_cast<float>(shop_ + 1), 0}),
               member(&Market_View::idleWithTrolley), hud_.member(&StarCount::openAllInput));
    character_->loop("Side_Walk_2_EB_Tolli");
    // Raised after the slide's target is worked out from shop_ + 1 and before showHints reads
    // shop_. From shop 0 the strip goes to x -1024, and the hints of shop 1 appear as the slide
    // starts.
    ++shop_;
    showHints();
}

}  // namespace zuvo
