/*
 * Builds four nodes for each item, a picture and a word for both object and shadow, and deals
 * objects and shadows to their slots independently. Input stays shut while a hand demonstrates the
 * first item. After that a touch goes through search, pickUp and drop, which ends in settle or
 * sendBack. An item's free flag guards this path: drop clears it, and only the end of the way home
 * sets it again.
 */
#include "activities/flash_and_picture/match_the_shadow.h"

#include <algorithm>
#include <array>
#include <utility>

#include "activities/common/hint_hand.h"
#include "app/drifting_clouds.h"
#include "app/hud/activity_feedback.h"
#include "app/shared_state/sound.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

constexpr int restingZ = 10;
constexpr int heldZ = 100;

constexpr std::array<Colour, 5> wordColours{
    {{226, 56, 52}, {32, 118, 214}, {34, 139, 72}, {134, 78, 204}, {236, 108, 22}}};

// Returns the slots in random order by drawing until each has come up once; a slot drawn again is
// skipped. An empty list skips the loop, so there is no remainder by zero.
std::vector<Vec2> dealt(const std::vector<Vec2>& slots) {
    std::vector<bool> used(slots.size());
    std::vector<Vec2> order;
    while (order.size() < slots.size()) {
        const std::size_t slot = rng::arc4random() % slots.size();
        if (!used[slot]) order.push_back(slots[slot]);
        used[slot] = true;
    }
    return order;
}

// Overshoots by 0.1 while moving and then shrinks to the exact scale: for 0.6 it goes to 0.7 and
// back, 0.7 seconds in all.
Action snapInto(Vec2 place, float scale) {
    return sequence(together(moveTo(0.5, place).eased(ease::backOut), scaleTo(0.5, scale + 0.1f)),
                    scaleTo(0.2, scale));
}

Action returnTo(Vec2 home, float scale) {
    return sequence(together(moveTo(1.0, home), scaleTo(1.0, scale)).eased(ease::backOut),
                    fadeTo(0.1, ShadowItem::freeOpacity));
}

}  // namespace

ScenePtr Match_The_Shadow::createScene(const ActivityKey& key, Worksheet worksheet) {
    return makeScene<Match_The_Shadow>(std::move(worksheet),
                                       createView(ActivityData("MatchShedow.plist")[key]));
}

// Items have to be added before they are placed, and placed before demonstrate reads their
// positions. items_.front() needs at least one item in the entry. The sparkle waits at x =
// 5120000, far outside the view, until settle brings it to a shadow.
Match_The_Shadow::Match_The_Shadow(Worksheet worksheet, const ShadowEntry& entry)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "MatchTheShedow").z(100).slideGuideIn(660).hideCharacter()),
      sparkle_(add<Particles>("sparkles.plist").at({5120000, 384}).z(15)),
      drag_(heldZ) {
    addScenery();
    for (const ShadowEntry::Item& item : entry.items) addItem(item);
    placeObjects(entry.panelSlots);
    placeShadows(entry.shadowSlots);

    listen({.began = member(&Match_The_Shadow::search),
            .moved = [this](const Touch& touch) { drag_.follow(touch); },
            .ended = member(&Match_The_Shadow::drop)});
    hud_.allInput(false);
    demonstrate(items_.front());
    sayInstruction(*this, "Match the object with its shadow.ogg", 1.5);
}

void Match_The_Shadow::addScenery() {
    add<Sprite>("04_Shadow_Matching_Sent.png").at(frame::centre);
    add<DriftingClouds>(
        "car_rep_step1_cloud1.png", 0.5,
        std::vector<CloudPath>{{.start = {-200, 716}, .crossing = 15, .restartX = -200, .endX = 1100}});
    // A bird that starts at 1198 flies to -102 in 12 seconds. The negative x scale then mirrors it
    // for the flight back, and the first scaleTo turns it round again for the next lap.
    for (const Vec2 start : {Vec2{1198, 711}, Vec2{1202, 672}, Vec2{1156, 691}}) {
        add<Skeleton>("Birds.json", "Birds.atlas")
            .at(start)
            .scale(0.1)
            .loop("Fly_EB")
            .run(forever(scaleTo(0, 0.1), moveBy(12, {-1300, 0}), scaleTo(0, -0.1, 0.1),
                         moveBy(12, {1300, 0})));
    }
    add<Sprite>("04_Shadow_Matching_Panal.png").at({512, 80});
}

void Match_The_Shadow::addItem(const ShadowEntry::Item& item) {
    // Taken before the item is added, so the first has index 0. The third item gets the tags 103,
    // 203, 303 and 403.
    const int index = static_cast<int>(items_.size());
    const auto sprite = [&](const ShadowEntry::Picture& picture) -> Sprite& {
        return add<Sprite>(picture.file).scale(picture.scale).visible(!item.word);
    };
    const auto word = [&](Colour colour) -> Label& {
        return add<Label>(item.word.value_or(""), "GROBOLD.ttf", 80)
            .colour(colour)
            .visible(item.word.has_value());
    };
    items_.push_back({
        .shadow = sprite(item.shadow).tint(colours::black).opacity(150).z(5).tag(101 + index),
        .shadowWord = word(colours::black).opacity(150).tag(201 + index),
        .object = sprite(item.object).z(restingZ).tag(301 + index),
        .objectWord = word(wordColours[rng::arc4random() % wordColours.size()]).tag(401 + index),
    });
}

void Match_The_Shadow::placeObjects(const std::vector<Vec2>& slots) {
    // The items are walked in step with the dealt slots, so there must not be more slots than
    // items. Picture and word share a slot, since either may be the visible one.
    for (auto item = items_.begin(); const Vec2 slot : dealt(slots)) {
        item->object.at(slot);
        item->objectWord.at(slot);
        ++item;
    }
}

void Match_The_Shadow::placeShadows(const std::vector<Vec2>& slots) {
    for (auto item = items_.begin(); const Vec2 slot : dealt(slots)) {
        item->shadow.at(slot);
        item->shadowWord.at(slot);
        ++item;
    }
}

// The hand takes 0.5 + 2.0 + 1.5 + 0.5 + 0.5 = 5 seconds, and its last step opens the input that
// the constructor closed.
void Match_The_Shadow::demonstrate(const ShadowItem& item) {
    add<HintHand>()
        .at(item.object.position())
        .z(50)
        .opacity(0)
        .run(fadeIn(0.5), delay(2.0), moveTo(1.5, item.shadow.position()), delay(0.5), fadeOut(0.5),
             hud_.member(&StarCount::openAllInput));
}

void Match_The_Shadow::search(const Touch& touch) {
    // A second finger cannot start another drag, so one restingScale_ is enough.
    if (drag_.held()) return;
    for (ShadowItem& item : items_) {
        // An object that was sent back lies at z 4 and is lifted to its usual height here.
        item.object.z(restingZ);
        if (item.object.covers(touch.point) && item.free) {
            return pickUp(item, touch);
        }
    }
}

void Match_The_Shadow::pickUp(ShadowItem& item, const Touch& touch) {
    playTapSound();
    // Has to be read before the scaling below starts. A free item has finished its way home, so
    // this is its resting scale and not one caught in between.
    restingScale_ = item.object.scale();
    drag_.pickUp(item.object, touch);
    drag_.alsoCarry(item.objectWord);
    item.object.stopActions();
    item.object.run(scaleTo(0.2, item.shadow.scale() + 0.1f), scaleTo(0.2, item.shadow.scale()));
    item.objectWord.stopActions();
    item.objectWord.run(scaleTo(0.2, 0.9), scaleTo(0.2, 1));
    audio::play("save_sfx.ogg");
}

void Match_The_Shadow::drop(const Touch&) {
    // Empty when nothing was being dragged, as after a touch that hit no free object.
    const auto dropped = drag_.release();
    if (!dropped) return;
    // The search cannot fail, because pickUp hands nothing but an item's object to the drag as its
    // main node.
    ShadowItem& item = *std::ranges::find(items_, &dropped->node,
                                          [](const ShadowItem& it) -> const Node* { return &it.object; });
    // Stops the growth begun in pickUp, which would otherwise compete with the scaling in settle
    // or sendBack.
    item.object.stopActions();
    item.object.opacity(ShadowItem::droppedOpacity);
    item.free = false;
    // What counts is the object's position, not an overlap: its edge may touch the shadow and the
    // drop still misses.
    if (item.shadow.box().contains(item.object.position())) return settle(item);
    sendBack(item, dropped->home);
}

void Match_The_Shadow::settle(const ShadowItem& item) {
    const Vec2 place = item.shadow.position();
    item.object.z(6).run(snapInto(place, item.shadow.scale()));
    item.objectWord.z(6).run(snapInto(place, item.shadowWord.scale()));
    // The shadow waits 0.5 seconds, until the object has arrived over it.
    item.shadow.run(delay(0.5), disappear());
    item.shadowWord.run(delay(0.5), disappear());
    sparkle_.at(place).restart();
    after(0.1, praiseAnswer);

    // Counts first and compares then: with 4 items the fourth match makes 4 < 4 false and goes on
    // to the finish.
    if (++matched_ < items_.size()) return;
    add<Particles>("fullscreen_star.plist").at(frame::centre).z(15);
    hud_.finish(1.0);
}

void Match_The_Shadow::sendBack(ShadowItem& item, Vec2 home) {
    hud_.countError();
    // The item can be picked up again after 1.1 seconds, 1.0 for the way and 0.1 for the fade. The
    // callback keeps a reference into items_, so that list must not grow after the constructor.
    item.object.z(4).run(returnTo(home, restingScale_), [&item] { item.free = true; });
    item.objectWord.stopActions();
    item.objectWord.z(4).run(returnTo(home, 1));
    after(0.1, [] { regret(WrongSound::oneInSix); });
}

}  // namespace zuvo
