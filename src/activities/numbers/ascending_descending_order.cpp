/*
 * Builds the staircase worksheet from its plist entry and runs the carrying of items onto their
 * steps. The entry is read and checked before the scene is made; the constructor then deals the
 * items to ground slots, puts the given ones on their steps and starts the hand, the curtains and
 * the hopping question marks. From there touches lead: a picked-up item follows the finger, and
 * its release either places it or sends it back. An item's index is also the index of its step,
 * and the count of items on steps decides when the worksheet is complete.
 */
#include "activities/numbers/ascending_descending_order.h"

#include <fmt/core.h>
#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

#include "activities/common/activity_data.h"
#include "activities/common/hint_hand.h"
#include "activities/common/written_word.h"
#include "activities/numbers/morning_sky.h"
#include "app/hud/activity_feedback.h"
#include "app/shared_state/sound.h"
#include "engine/base/random.h"
#include "engine/skeleton/skeleton.h"

namespace zuvo {
namespace {

using Given = StaircaseLayout::Given;

constexpr int heldZ = 10;
// A dropped item goes back to this height whether it hit its step or not, so that the next one
// held passes in front of it.
constexpr int restingZ = 2;
constexpr float liftAboveFinger = 40;
constexpr float stepTolerance = 60;  // on each axis, between the centres of the item and of its step's mark

constexpr std::array<Vec2, 6> groundSlots{{{81, 40}, {243, 40}, {412, 40}, {583, 40}, {757, 40}, {934, 40}}};
// Index 0 is the lowest step in both directions, so the leftward list begins at the right edge.
// The points are for the middle of an item's bottom edge, as pictures, labels and question marks
// are anchored at {0.5, 0}.
constexpr std::array<Vec2, 6> stepsRightward{
    {{72, 226}, {273, 301}, {470, 367}, {660, 467}, {815, 543}, {947, 610}}};
constexpr std::array<Vec2, 6> stepsLeftward{
    {{935, 227}, {744, 299}, {546, 361}, {355, 462}, {201, 532}, {85, 610}}};
constexpr std::array<Vec2, 5> pillarsRightward{{{76, 42}, {279, 118}, {477, 184}, {670, 288}, {823, 362}}};
constexpr std::array<Vec2, 5> pillarsLeftward{{{948, 42}, {745, 116}, {547, 174}, {354, 278}, {201, 350}}};

constexpr Colour waiting{255, 221, 0};
constexpr Colour placed{30, 90, 220};
constexpr Colour edge{67, 48, 79};

// The start slots, dealt as the worksheet always has: from the last item down, each swaps with one before it.
std::vector<Vec2> dealtSlots() {
    std::vector<Vec2> slots(groundSlots.begin(), groundSlots.end());
    // The partner is drawn from 0 to item - 1, so an item can keep its own slot. With item 6, a
    // draw of 14 gives 14 % 6 = 2, and slots 5 and 2 change places.
    for (std::size_t item = slots.size(); item >= 2; --item) {
        std::swap(slots[item - 1], slots[rng::arc4random() % item]);
    }
    return slots;
}

StepEntry::Item readItem(const ActivityData& data) {
    StepEntry::Item item;
    const std::string name = data["ImageName"].text();
    item.text = writtenWord(name);
    // A written item still needs a picture: it stays invisible, but its box is what touches and
    // drops are measured by.
    item.picture = item.text ? "Apple.png" : data["ImageName"].touchablePicture();
    item.size = data["ImageSize"].visibleSize();
    item.opacity = data["ImageOpacity"].integerWithin(0, 255);
    // The key may be absent, which counts as not given.
    item.givenInData = data.has("PlacedOrnot") && data["PlacedOrnot"].integer() == 1;
    return item;
}

// Asked both when the data is checked and when the scene is set up, so the two agree on which
// items are left to carry. The index starts at 0: even indexes 0, 2 and 4 are steps 1, 3 and 5.
bool givenAtStart(const StaircaseLayout& layout, std::size_t index, const StepEntry::Item& item) {
    switch (layout.given) {
        case Given::none: return false;
        case Given::oddSteps: return index % 2 == 0;
        case Given::fromData: return item.givenInData;
        case Given::firstStep: return index == 0;
    }
    return false;
}

StepEntry readEntry(const ActivityData& data, int type) {
    const ActivityData info = data["ImageInfo"];
    info.require(info.size() >= Ascending_DescendingOrder::stepCount, "holds fewer than six items");
    StepEntry entry{.layout = StaircaseLayout::ofType(type)};
    bool anyToCarry = false;
    for (int number = 1; number <= Ascending_DescendingOrder::stepCount; ++number) {
        const ActivityData item = info[fmt::format("Image{}", number)];
        entry.items.push_back(readItem(item));
        if (givenAtStart(entry.layout, entry.items.size() - 1, entry.items.back())) continue;
        // Only an item at full opacity can be picked up. A fainter one that is not given would
        // stay on the ground, and the count of items on steps could not reach six.
        item["ImageOpacity"].require(entry.items.back().opacity == 255, "can never be picked up");
        anyToCarry = true;
    }
    // With nothing to carry, hideMissing would find no item for the hand to show, and no release
    // would ever complete the worksheet.
    info.require(anyToCarry, "stands every item on its step from the start");
    return entry;
}

}  // namespace

// Types 4 to 6 climb to the left; types outside 2 to 7 take the defaults, a climb to the right
// with no item given.
StaircaseLayout StaircaseLayout::ofType(int type) {
    switch (type) {
        case 2: return {true, Given::oddSteps, "Ascending_Descending_2", 660};
        case 3: return {true, Given::fromData, "Ascending_Descending_2", 660};
        case 4: return {false, Given::none, "Ascending_Descending_3", 250};
        case 5: return {false, Given::oddSteps, "Ascending_Descending_4", 250};
        case 6: return {false, Given::fromData, "Ascending_Descending_6", 250};
        case 7: return {true, Given::firstStep, "Ascending_Descending_2", 660};
        default: return {};
    }
}

ScenePtr Ascending_DescendingOrder::createScene(const ActivityKey& key, int type, Worksheet worksheet) {
    const StepEntry entry = readEntry(ActivityData("Ascending_Descending.plist")[key], type);
    return makeScene<Ascending_DescendingOrder>(std::move(worksheet), entry);
}

Ascending_DescendingOrder::Ascending_DescendingOrder(Worksheet worksheet, const StepEntry& entry)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, entry.layout.instruction)
               .z(50)
               .hideCharacter()
               .slideGuideIn(entry.layout.boxHeight)),
      drag_(heldZ, {0, liftAboveFinger}) {
    addScenery(entry.layout);
    const bool rightward = entry.layout.climbsLeftToRight;
    const auto& steps = rightward ? stepsRightward : stepsLeftward;
    const std::vector<Vec2> slots = dealtSlots();
    add<Sprite>("Ascending_BottomPanel.png").at({512, 92});
    addItems(entry, slots, {steps.begin(), steps.end()});
    hand_ = &add<HintHand>().at({100000000, 100000000}).z(50).opacity(0);
    // Needs items_ filled and hand_ set, since it places the given items and then starts the hand.
    hideMissing(entry);
    sparkle_ = &add<Particles>("sparkles (1).plist").at({265, 420}).z(10).stop();
    openCurtains();
    every(2.0, &Ascending_DescendingOrder::showQuestion);
    worksheet_.endsWithPlay(*this, &Ascending_DescendingOrder::showQuestion);
    listen({.began = member(&Ascending_DescendingOrder::pickUp),
            .moved = [this](const Touch& touch) { drag_.follow(touch); },
            .ended = member(&Ascending_DescendingOrder::release)});
}

void Ascending_DescendingOrder::addScenery(const StaircaseLayout& layout) {
    add<Sprite>("Ascending_Descending_background.jpg").at(frame::centre);
    addMorningSky(*this, "Ascending_cloud.png");
    // The far clouds drift behind the pillars, which stand nearer.
    for (const float time : {17.f, 20.f}) {
        // Each round runs from 1400 to 1400 - 1600 = -200 and then starts again at the right. Both
        // clouds set out together, and the different times, 17 and 20 seconds, draw them apart.
        add<Sprite>("Ascendingextra_cloud1.png")
            .at({1400, 300})
            .run(forever(moveBy(time, {-1600, 0}), place({1400, 300})));
    }
    const bool rightward = layout.climbsLeftToRight;
    add<Sprite>("Ascending_House.png").at(rightward ? Vec2{979, 759} : Vec2{55, 759}).flipX(!rightward);
    for (const Vec2 pillar : rightward ? pillarsRightward : pillarsLeftward) {
        add<Sprite>("Ascending_PillorBack.png").at(pillar);
    }
}

void Ascending_DescendingOrder::addItems(const StepEntry& entry, const std::vector<Vec2>& starts,
                                         const std::vector<Vec2>& steps) {
    for (std::size_t index = 0; index < entry.items.size(); ++index) {
        const StepEntry::Item& data = entry.items[index];
        const Vec2 start = starts[index];
        add<Sprite>("Ascending_button.png").at({start.x, start.y + 40});
        // Each item gets both a picture and a label at the same spot, and just one of them is
        // visible. Dragging, placing and sending back therefore work alike for both kinds.
        Sprite& picture = add<Sprite>(data.picture).anchor({0.5, 0}).at(start).opacity(data.opacity);
        picture.scale(StarCount::scaleToFit(picture, data.size, data.size)).visible(!data.text);
        Label& label = add<Label>(data.text.value_or(""), "GROBOLD.ttf", 80)
                           .colour(waiting)
                           .outline(edge, 3)
                           .anchor({0.5, 0})
                           .at(start)
                           .visible(data.text.has_value());
        Sprite& question = add<Sprite>("Ascending_question.png").anchor({0.5, 0}).at(steps[index]);
        // The list grows only here. Later code keeps references into it, as the callback in
        // sendBack does, and growth could leave them dangling.
        items_.push_back({picture, label, question, start, steps[index], data.opacity == 255});
    }
}

void Ascending_DescendingOrder::hideMissing(const StepEntry& entry) {
    if (entry.layout.given == Given::oddSteps) rng::arc4random();  // a draw that the deal has always taken
    const Item* shown = nullptr;
    for (std::size_t index = 0; index < items_.size(); ++index) {
        if (givenAtStart(entry.layout, index, entry.items[index])) {
            // A slide of 0 puts the item there at once. It counts as on its step, so the child has
            // only the rest to bring.
            placeOnStep(items_[index], 0);
        } else if (!shown) {
            shown = &items_[index];
        }
    }
    // There is an item to show because readEntry refuses an entry in which all are given.
    showHand(*shown, entry.layout.given == Given::firstStep);
}

// The hand comes from the left, points at the item, and carries it to its step.
void Ascending_DescendingOrder::showHand(const Item& item, bool level) {
    const Vec2 above{0, level ? 0.f : 50.f};
    const Vec2 at = item.picture.position() + above;
    // Only the hand moves; the item waits for the child. For an item at {243, 40} the hand starts
    // at {-757, 90}, reaches {243, 90} and goes on to the step, six seconds in all with the pauses
    // and fades.
    hand_->at(at - Vec2{1000, 0})
        .run(delay(1), fadeIn(0.5), moveTo(1.5, at), delay(0.5), moveTo(1.5, item.step), delay(0.5),
             fadeOut(0.5));
}

void Ascending_DescendingOrder::openCurtains() {
    Sprite& left = add<Sprite>("Ascending_CloudFull.png").at({182, 468});
    Sprite& right = add<Sprite>("Ascending_CloudFull.png").at({751, 468}).flipX(true);
    left.run(delay(1), moveBy(2, {-800, 0}));
    right.run(delay(1), moveBy(2, {1600, 0}));
}

void Ascending_DescendingOrder::showQuestion() {
    // Without this return the loop below would draw forever once no item is left off its step.
    if (onSteps_ == stepCount) return;
    for (;;) {
        const Item& item = items_[rng::arc4random() % items_.size()];
        if (item.onStep) continue;
        // The jump is by {0, 0}, so the mark lands where it was: two hops, 5 units high.
        item.question.run(jumpBy(0.5, {0, 0}, 5, 2));
        return;
    }
}

void Ascending_DescendingOrder::pickUp(const Touch& touch) {
    if (drag_.held()) return;
    for (Item& item : items_) {
        // An item on its way back is left alone until it arrives, or its running move would pull
        // against the finger.
        if (!item.pickable || item.onStep || item.goingBack) continue;
        if (!item.picture.box().contains(touch.point)) continue;
        // The first pick-up ends the demonstration for good, as showHand runs only during set-up.
        hand_->stopActions();
        hand_->hide();
        playTapSound();
        drag_.pickUp(item.picture, touch);
        // The label travels with the picture, but the drag is keyed to the picture, which itemOf
        // later looks up.
        drag_.alsoCarry(item.label);
        return;
    }
}

void Ascending_DescendingOrder::release(const Touch&) {
    const auto dropped = drag_.release();
    if (!dropped) return;
    Item& item = itemOf(dropped->node);
    item.picture.z(restingZ);
    item.label.z(restingZ);
    // Compares the centres of the boxes, as the two may differ in height above their common bottom
    // anchor. Only the item's own mark counts: {45, -58} apart is accepted, {61, 0} is not, and
    // another item's step sends it back.
    const Vec2 apart = item.picture.box().centre() - item.question.box().centre();
    if (std::abs(apart.x) > stepTolerance || std::abs(apart.y) > stepTolerance) return sendBack(item);

    placeOnStep(item, 0.2);
    sparkle_->at(item.step);
    // Waits out the slide of 0.2 seconds, so the sparkle starts when the item has arrived.
    item.label.run(delay(0.2), [this] { sparkle_->restart(); });
    praiseAnswer();
    if (onSteps_ < stepCount) return;
    hud_.completeNow();
}

void Ascending_DescendingOrder::placeOnStep(Item& item, Seconds slide) {
    item.onStep = true;
    item.question.opacity(0);
    item.picture.opacity(250).run(moveTo(slide, item.step));
    item.label.colour(placed).run(moveTo(slide, item.step));
    // Each item may pass here only once. pickUp skips items that are on their step, which keeps
    // the count true.
    ++onSteps_;
}

void Ascending_DescendingOrder::sendBack(Item& item) {
    hud_.wrongAnswer(WrongSound::oneInSix);
    item.goingBack = true;
    // The flag falls only on arrival, and then the item can be picked up again.
    item.picture.run(moveTo(0.2, item.start), [&item] { item.goingBack = false; });
    item.label.run(moveTo(0.2, item.start));
}

// Compares addresses and expects a match: the node must be the picture of an item in items_, which
// holds because pickUp gives the drag nothing else.
Ascending_DescendingOrder::Item& Ascending_DescendingOrder::itemOf(const Node& picture) {
    return *std::ranges::find_if(items_, [&](const Item& item) { return &item.picture == &picture; });
}

}  // namespace zuvo
