/*
 * Sends things along a belt and loads those that are dropped right onto their trucks. Every 2.5
 * seconds addBeltThing draws a thing for the next truck in turn and sets it moving. A touch goes
 * through pick to release, which ends in loadOnto or throwOff; either way the thing leaves the
 * game, and none returns to the belt. loads_ counts each truck's cargo and rightDrops_ the whole,
 * and once the goal is met unloadCargo drives the trucks off.
 */
#include "activities/sorting/sorting_pattern_1.h"

#include <fmt/core.h>

#include "activities/common/entrance.h"
#include "app/hud/activity_feedback.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/particles/particles.h"
#include "engine/text/label.h"

namespace zuvo {
namespace {

// truckPlaces needs a place for each truck, and loads_ in the class has four counters, so a larger
// number means changing both.
constexpr int mostTrucks = 4;
constexpr Vec2 beltStart{-200, 150};
// Standing at x 52, the character is drawn small enough that his arms stay inside the frame when he cheers.
constexpr float characterScale = 0.29F;

// Where one truck stands and how it arrives. The zone is an area of the frame and does not move
// with the truck's body.
struct TruckPlace {
    Vec2 parked;
    Seconds driveIn;
    int z;
    Rect zone;
};

constexpr std::array<TruckPlace, mostTrucks> truckPlaces{{
    {{308, 371}, 6, 6, {{150, 310}, {300, 90}}},
    {{794, 371}, 7, 5, {{640, 310}, {300, 90}}},
    {{190, 560}, 6, 4, {{32, 510}, {300, 90}}},
    {{631, 560}, 7, 3, {{478, 510}, {321, 90}}},
}};
constexpr std::array<Vec2, sorting_pattern_1::load> cargoSlots{{{314, 144}, {371, 144}, {342, 158}}};

std::vector<std::string> beltFrames() {
    std::vector<std::string> frames;
    for (int frame = 1; frame <= 5; ++frame) frames.push_back(fmt::format("Soating_3_Belt_{}.png", frame));
    return frames;
}

}  // namespace

ConveyorSortEntry readConveyorSortEntry(const ActivityData& data) {
    ConveyorSortEntry entry;
    entry.trucks = data["max_car"].integerWithin(2, mostTrucks);
    // A truck takes three, so a larger goal could never be met.
    entry.goal = data["max_item"].integerWithin(1, sorting_pattern_1::load * entry.trucks);
    const int hints = data["which_use_image"].integer();
    entry.hints = hints == 0   ? ConveyorSortEntry::Hints::pictures
                  : hints == 1 ? ConveyorSortEntry::Hints::words
                               : ConveyorSortEntry::Hints::none;
    const ActivityData hintScales = data["car_display"];
    const ActivityData thingScales = data["Scale_panel"];
    const ActivityData pictures = data["image_name"];
    for (int thing = 1; thing <= entry.goal; ++thing) {
        entry.thingPictures.push_back(pictures[fmt::format("image_{}", thing)].touchablePicture());
        entry.thingScales.push_back(
            touchableScale(thingScales[fmt::format("scale_{}", thing)], entry.thingPictures.back()));
        log::debug("image scale {}", entry.thingScales.back());
    }
    const ActivityData hintNames = data["hint_name"];
    for (int truck = 1; truck <= entry.trucks; ++truck) {
        entry.hintNames.push_back(hintNames[fmt::format("image_{}", truck)].text());
        entry.hintScales.push_back(hintScales[fmt::format("scale_{}", truck)].real());
        log::debug("label hint scale {}", entry.hintScales.back());
    }
    return entry;
}

ScenePtr sorting_pattern_1::createScene(const ActivityKeyList& keys, std::size_t index, Worksheet worksheet) {
    return makeScene<sorting_pattern_1>(
        std::move(worksheet), readConveyorSortEntry(ActivityData("sorting_car.plist")[keys.at(index)]));
}

Rect sorting_pattern_1::dropZone(int truck) {
    return truckPlaces.at(truck).zone;
}

sorting_pattern_1::sorting_pattern_1(Worksheet worksheet, ConveyorSortEntry entry)
    : entry_(std::move(entry)),
      worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "sorting_pattern_1").z(1000).slideGuideIn(670).hideCharacter()),
      character_(add<ActivityCharacter>().at({52, 1500}).scale(-characterScale, characterScale).z(6)) {
    addScenery();
    for (int truck = 0; truck < entry_.trucks; ++truck) addTruck(truck);
    driveCar();
    listen({.began = member(&sorting_pattern_1::pick),
            .moved = [this](const Touch& touch) { drag_.follow(touch); },
            .ended = member(&sorting_pattern_1::release)});
    hud_.ownListener(true);
    every(2.5, &sorting_pattern_1::addBeltThing);
    worksheet_.endsWithPlay(*this, &sorting_pattern_1::addBeltThing);
    character_.loop("Idle");
    after(0.5, &sorting_pattern_1::jumpIn);
    after(2.0, &sorting_pattern_1::sayInstruction);
}

void sorting_pattern_1::addScenery() {
    add<Sprite>("Soating_2_BG.jpg").at(frame::centre).z(1);
    add<Sprite>("Soating_3_Road.png").at({512, 245}).z(2);
    add<Sprite>("Soating_3_Pnanal_Back.jpg").at({512, 86}).z(8);
    belt_ = &add<Sprite>("Soating_3_Belt_1.png").at({512, 103}).z(9);
    belt_->run(forever(animate(beltFrames(), 0.2)));
    add<Sprite>("Soating_3_Front.png").at({512, 89}).z(10);
}

void sorting_pattern_1::addTruck(int index) {
    const TruckPlace& place = truckPlaces[index];
    Sprite& body = add<Sprite>("Soating_3_Truck.png").at(place.parked + Vec2{1200, 0}).z(place.z);
    Truck truck{&body, {}};
    for (int wheel = 0; wheel < 2; ++wheel) {
        truck.wheels[wheel] =
            &body.add<Sprite>("Soating_3_Truck_Wheel.png").at({wheel == 0 ? 98.0f : 326.0f, 40});
    }
    body.add<Sprite>("Soating_3_Truck_Shadow.png").at({212, 0});
    const std::string& hint = entry_.hintNames[index];
    const float hintScale = entry_.hintScales[index];
    // This file only gives the sprite something to load. The hint names a picture in the first
    // mode alone, so it is not looked up as a file in the others. With Hints::none both the
    // picture and the label stay hidden.
    Sprite& picture = body.add<Sprite>("Apple.png").at({205, 78});
    if (entry_.hints == ConveyorSortEntry::Hints::pictures) {
        picture.picture(hint).scale(hintScale);
    } else {
        picture.hide();
    }
    body.add<Label>(hint, "cars.ttf", hintScale)
        .colour({117, 51, 85})
        .at({205, 78})
        .visible(entry_.hints == ConveyorSortEntry::Hints::words);
    body.add<Particles>("tyrain_smoke_line_trace.plist").at({276, 228}).z(7);
    trucks_.push_back(truck);
}

void sorting_pattern_1::drive(int index, Vec2 to, Seconds time) {
    trucks_[index].body->run(moveTo(time, to));
    // The wheels make one quarter turn a second, six of them on a six-second drive. A fraction of
    // a second would be cut off, and they would stop before the truck does.
    for (Sprite* wheel : trucks_[index].wheels) wheel->run(repeat(static_cast<int>(time), rotateBy(1, -90)));
}

void sorting_pattern_1::driveCar() {
    audio::play("Car start up sound effect.ogg");
    for (int truck = 0; truck < entry_.trucks; ++truck) {
        drive(truck, truckPlaces[truck].parked, truckPlaces[truck].driveIn);
    }
}

void sorting_pattern_1::addBeltThing() {
    const int group = ++groupCursor_;
    pickThingOf(group);
    if (group == entry_.trucks) groupCursor_ = 0;
    // A goal that is not a multiple of three leaves the last group short: with a goal of 7, group
    // 3 draws from 7 to 9, and an 8 or 9 brings thing 1 instead.
    if (thingIndex_ > entry_.goal) thingIndex_ = 1;

    const int thing = thingIndex_ - 1;
    // The index counts from 0 here, so thing 7 has index 6 and belongs to truck 6 / 3 = 2, the
    // third.
    BeltThing& item = add<BeltThing>(entry_.thingPictures[thing], thing / load)
                          .at(beltStart)
                          .scale(entry_.thingScales[thing])
                          .z(9);
    // The way is 1536 long and takes 10.5 seconds, about 146 a second, so things follow one
    // another some 366 apart.
    item.run(moveTo(10.5, {1336, 150}), removeSelf());  // what passes the right edge is lost for good
}

// A full truck's turn brings the thing before it once more.
void sorting_pattern_1::pickThingOf(int group) {
    // Group 2 draws from 4 to 6. The first call finds the trucks empty and so sets thingIndex_,
    // which is 0 until then and would give the index -1.
    if (hasRoom(group - 1)) thingIndex_ = randomInt(3 * group - 2, 3 * group);
}

void sorting_pattern_1::jumpIn() {
    land(character_, {52, 166}, {-characterScale, characterScale}).then("Idle");
    character_.idleEvery(randomInt(3, 5));
}

void sorting_pattern_1::sayInstruction() {
    audio::play("Help Kids to sort the items.ogg");
}

void sorting_pattern_1::pick(const Touch& touch) {
    const std::vector<Node*> all = children();
    BeltThing* oldest = nullptr;
    for (auto node = all.rbegin(); node != all.rend(); ++node) {  // the newest first; the oldest hit is held
        auto* thing = dynamic_cast<BeltThing*>(*node);
        if (!thing || !thing->visible() || !thing->covers(touch.point)) continue;
        // This also drops the removeSelf queued behind the move, so a held thing does not vanish
        // under the finger. From here on, release has to get rid of it.
        thing->stopActions();
        audio::stopAllEffects();
        audio::play("Tap Button.ogg");
        oldest = thing;
    }
    if (oldest) drag_.pickUp(*oldest, touch);
}

void sorting_pattern_1::release(const Touch& touch) {
    const std::optional<Dropped> dropped = drag_.release();
    if (!dropped) return;
    auto& thing = static_cast<BeltThing&>(dropped->node);
    for (int truck = 0; truck < mostTrucks; ++truck) {
        // The zones are tried in turn, so a thing that touches two still counts as right if one is
        // its own truck's. A full truck, a foreign one or no truck at all leads to throwOff.
        if (thing.box().meets(dropZone(truck)) && thing.truck == truck && truck < entry_.trucks &&
            hasRoom(truck)) {
            return loadOnto(thing, truck);
        }
    }
    throwOff(thing, touch);
}

void sorting_pattern_1::loadOnto(BeltThing& thing, int truck) {
    log::debug("right drop {} of {}", rightDrops_ + 1, entry_.goal);
    praiseAnswer();
    character_.happyGesture();
    hud_.ownListener(false);
    hud_.after(1.0, &StarCount::openOwnListener);
    // The copy takes its name and scale from the thing, so it must be made before the thing is
    // removed. Its slot is the load before the count goes up: 0, 1 or 2. The two hops cancel out
    // and leave it in that slot.
    trucks_[truck]
        .body->add<Sprite>(thing.name())
        .scale(thing.scale())
        .at(cargoSlots[loads_[truck]])
        .z(-1)
        .run(jumpBy(0.3, {0, 10}, 10, 1), jumpBy(0.3, {0, -10}, 10, 1));
    ++loads_[truck];
    thing.remove();  // its copy rides on the truck
    // Set after every right drop, but unloadCargo returns at once until the goal is met. The count
    // goes up below, before this second is over.
    after(1.0, &sorting_pattern_1::unloadCargo);
    // Once the goal is met, nothing more is judged.
    if (++rightDrops_ >= entry_.goal) hud_.finish(12.0);
}

void sorting_pattern_1::throwOff(BeltThing& thing, const Touch& touch) {
    hud_.countError();
    hud_.ownListener(false);
    // The shaking and the fall take 0.7 seconds, so the thing is gone before the listener opens
    // again at 0.8.
    thing.run(rotateTo(0.1, -5), rotateTo(0.1, 5), rotateTo(0.1, -5), rotateTo(0.1, 5),
              jumpTo(0.3, {touch.point.x, -500}, 20, 1), removeSelf());
    regret();
    character_.sadGesture();
    hud_.after(0.8, &StarCount::openOwnListener);
}

void sorting_pattern_1::unloadCargo() {
    if (rightDrops_ < entry_.goal) return;
    audio::play("Car start up sound effect.ogg");
    add<Particles>("fallingstar.plist").at(frame::centre).z(1000).duration(1.5);
    belt_->stopActions();
    for (int truck = 0; truck < entry_.trucks; ++truck) {
        // The drive begins one second after the last right drop and takes ten, which ends before
        // the 12 given to finish. The cargo goes along as children of the truck's body.
        drive(truck, truckPlaces[truck].parked - Vec2{1000, 0}, 10);
    }
    character_.happyGesture();
}

}  // namespace zuvo
