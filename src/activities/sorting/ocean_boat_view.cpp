/*
 * Runs a game in which a character in a boat keeps throwing things into the sea and the right ones
 * are dragged to the seats of a carrier. throwNextItem makes a thing and enters it in slots_,
 * where pick searches, until removeThing takes it out. release asks isRight; then seat puts a copy
 * on the carrier and moves the hint on, or rejectThing lets the thing sink. The flags ownRecords
 * and hintAction, set when the entry is read, decide what answerClass means in the throwing, the
 * judging and the hint.
 */
#include "activities/sorting/ocean_boat_view.h"

#include <cmath>

#include <fmt/core.h>

#include "app/shared_state/characters.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/particles/particles.h"

namespace zuvo {
namespace {

constexpr int mostRecords = 50;
constexpr Colour magenta{255, 0, 255};
constexpr Vec2 thrownFrom{554, 516};
constexpr float lowestPick = 50;  // a touch must land between these heights
constexpr float highestPick = 485;
// The carrier and its seats swim in front of the things in the water, so that a thing sinking past a seat
// never looks seated; the thing in the finger is drawn over them, and the water's surface over all.
constexpr int carrierZ = 5;
// Places within itemLayer_, not on the screen: once the layer rests at x -100, the first seat
// shows at x 327.
constexpr std::array<Vec2, Ocean_Boat_View::seatCount> seatPositions{
    {{427, 132}, {586, 132}, {744, 132}, {900, 132}}};

std::vector<ActivityData> records(const ActivityData& list, std::size_t fewest) {
    const std::size_t count = list.memberNames().size();
    list.require(fewest <= count && count <= mostRecords,
                 fmt::format("holds not from {} to {} records", fewest, mostRecords));
    std::vector<ActivityData> all;
    for (std::size_t n = 1; n <= count; ++n) all.push_back(list[fmt::format("Image{}", n)]);
    return all;
}

// A thing is touched by its box, so a picture that cannot be loaded could never be caught.
std::string thingName(const ActivityData& record) {
    const ActivityData name = record["ImageName"];
    return name.text().starts_with("LABEL") ? name.text() : name.touchablePicture();
}

// It never ends, so it has to run beside a thing's moves; in one sequence with them, nothing after
// it would start.
Action swaying() {
    return forever(rotateTo(1, 10), rotateTo(1, -10));
}

Action bobbingInPlace() {
    return sequence(delay(0.5), jumpBy(0.5, {}, -20, 1), forever(jumpBy(2, {}, 5, 1)));
}

}  // namespace

OceanBoatEntry readOceanBoatEntry(const ActivityData& data, const ActivityKey& key) {
    OceanBoatEntry entry;
    entry.ownRecords = key == "Even_Number" || key == "Vowel";
    // With a hint that moves on, these keys would accept no thing after the first seat.
    entry.hintAction = data["HintAction"].flag() && !entry.ownRecords;
    entry.hintScale = data["HintScale"].real();
    // At least four hints, as nextHint goes up to index 3.
    const auto hints = records(data["HintInfo"], 4);
    for (const ActivityData& hint : hints) {
        entry.hints.push_back(hint["ImageName"].text());
        hint["Label"].text();
        hint["ImageSize"].integer();
        hint["ImageOpacity"].integer();
    }
    entry.hintVoice = hints.front()["Label"].text();
    const auto things = records(data["ImageInfo"], OceanBoatEntry::kinds);
    for (const ActivityData& thing : things) {
        entry.things.push_back(
            {thingName(thing), thing["ImageSize"].integerWithin(visibleAtLeast, visibleAtMost)});
        thing["Label"].text();
        thing["ImageOpacity"].integer();
    }
    log::debug("TotalHintImage :: {}", entry.hints.size());
    log::debug("TotalImage :: {}", entry.things.size());
    return entry;
}

ThrownThing::ThrownThing(const OceanBoatEntry::Thing& thing, int kind)
    : Chainable(thing.name, "GROBOLD.ttf", 120), kind(kind) {
    // A size of 100 is fitted into 150 by 150. The scale is kept for the copy that seat makes.
    fittedScale = StarCount::scaleToFit(*this, thing.size + 50, thing.size + 50);
    at(thrownFrom).scale(fittedScale);
    word.colour({randomInt(0, 255), randomInt(0, 255), randomInt(0, 255)}).glow(magenta).scale(1.5);
}

ScenePtr Ocean_Boat_View::createScene(const ActivityKey& key, Worksheet worksheet) {
    return makeScene<Ocean_Boat_View>(std::move(worksheet),
                                      readOceanBoatEntry(ActivityData("Ocean_Boat.plist")[key], key));
}

Ocean_Boat_View::Ocean_Boat_View(Worksheet worksheet, OceanBoatEntry entry)
    : entry_(std::move(entry)),
      worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "Ocean_Boat_View").z(500).slideGuideIn(660).hideCharacter()),
      splash_(add<Sprite>("Water_Put_1.png").at({-559, 502}).scale(2.5, 1.5).z(4).hide()),
      itemLayer_(add<Layer>().at({1000, 0}).z(carrierZ)) {
    addSea();
    addBoat();
    addHint();
    addCarrier();
    add<HintVoice>(worksheet_, entry_.hintVoice, 6.0, HintVoice::Lasts::scene);  // after the fourth seat too

    listen({.began = member(&Ocean_Boat_View::pick),
            .moved = [this](const Touch& touch) { drag_.follow(touch); },
            .ended = member(&Ocean_Boat_View::release)});
    hud_.allInput(false);  // until the character has landed in the boat
    after(1.5, &Ocean_Boat_View::sayInstruction);
    after(2.0, &Ocean_Boat_View::landOnBoat);
}

void Ocean_Boat_View::addSea() {
    add<Sprite>("Ocean_backChangeBGNew.jpg").at(frame::centre);
    add<Sprite>("Ocean_water_1.png")
        .at(frame::centre)
        .run(forever(animate({"Ocean_water_1.png", "Ocean_water_2.png"}, 0.3)));
    // The fish swims left from x 1012 to -188, is mirrored and put 100 lower, then swims right to
    // 1112. The first scaleTo and place undo both changes, so each round of 24 s starts alike.
    add<Skeleton>("fish_orange.json", "fish_orange.atlas")
        .at({1012, 312})
        .scale(0.5)
        .loop("Idle_EB")
        .run(forever(scaleTo(0, 0.5, 0.5), place({1012, 312}), moveBy(12, {-1200, 0}), scaleTo(0, -0.5, 0.5),
                     moveBy(0, {0, -100}), moveBy(12, {1300, 0})));
    add<Sprite>("Ocean_object_Up_Water.png").at(frame::centre).z(6);
}

void Ocean_Boat_View::addBoat() {
    boat_[0] = &add<Sprite>("Counting_2_Boat_Behind.png").at({517, 525}).scale(0.6);
    boatCharacter_ = &add<Skeleton>(chosenCharacter()).at({559, 800}).scale(0.4).loop("Idle_EB");
    boat_[2] = &add<Sprite>("Counting_2_Boat_up_1.png")
                    .at({517, 525})
                    .scale(0.6)
                    .z(2)
                    .run(forever(animate({"Counting_2_Boat_up_2.png", "Counting_2_Boat_up_1.png"}, 0.3)));
}

// The board is small at its place, so a written hint takes the largest size that its face holds.
constexpr float hintWordSize = 200;

void Ocean_Boat_View::addHint() {
    Sprite& board = add<Sprite>("bg_Number_Panal.png").at({364, 609}).scale(0.7).z(2);
    // The board is one of the boat's pieces so that it bobs with them. landOnBoat runs over all of
    // boat_, so addBoat and addHint must both have filled it by then.
    boat_[1] = &board;
    hint_ = &board.add<PictureOrWord>(entry_.hints.front(), "GROBOLD.ttf", hintWordSize, 20)
                 .at({88, 90})
                 .scale(entry_.hintScale)
                 .z(2)
                 .tag(0);
    hint_->word.colour({0, 0, 0}).glow(magenta).scale(1.5);
}

void Ocean_Boat_View::addCarrier() {
    for (const float x : {299, 341, 383, 494, 536, 647, 689, 807, 849}) {
        itemLayer_.add<Sprite>("Small_BubblePair.png").at({x, 123});
    }
    for (int seat = 0; seat < seatCount; ++seat) {
        seats_[seat] = &itemLayer_.add<Sprite>("Ocean_Star.png").at(seatPositions[seat]);
    }
    carrier_ = &itemLayer_.add<Skeleton>("fishani.json", "fishani.atlas").at({295, -10}).z(1).loop("Swim");
    sparkle_ = &itemLayer_.add<Particles>("sparkles (1).plist").at({265, 420}).z(10).stop();
    // Seats, bubbles and the swimming carrier are children of one layer, so this single move
    // brings them all in, and the one in release takes them off.
    itemLayer_.run(moveTo(10, {-100, 0}), hud_.member(&StarCount::openAllInput),
                   member(&Ocean_Boat_View::snailIdle));
}

void Ocean_Boat_View::sayInstruction() {
    audio::play("Lets do this worksheet.ogg");
}

void Ocean_Boat_View::landOnBoat() {
    boatCharacter_->play("Idle_Land").thenLoop("Idle_EB");
    boatCharacter_->run(delay(0.2), place({559, 442}));
    for (Node* piece : boat_) piece->run(bobbingInPlace());
    hud_.allInput(true);
    every(2.0, &Ocean_Boat_View::throwAnimation);
    worksheet_.endsWithPlay(*this, &Ocean_Boat_View::throwAnimation);
    worksheet_.endsWithPlay(*this, &Ocean_Boat_View::throwNextItem);  // a throw under way is the last
}

void Ocean_Boat_View::throwAnimation() {
    boatCharacter_->play("Tap_16_Boat_View").thenLoop("Idle_EB");
    after(0.8, &Ocean_Boat_View::throwNextItem);
}

void Ocean_Boat_View::throwNextItem() {
    const int sinkExtra = rng::rand();
    const int sinkX = randomInt(50, 950);
    // The mask gives 0 to 7, so only the first eight things are thrown, and kinds must demand at
    // least eight.
    const int kind = static_cast<int>(rng::arc4random() & 7);

    if (slots_[nextSlot_]) ++nextSlot_;
    ThrownThing& thing = add<ThrownThing>(entry_.things[kind], kind).z(1);
    const bool fixedHint = !entry_.hintAction && !entry_.ownRecords;
    // With a fixed hint, the kinds below rightThings all become class 0, and hintClass_ does not
    // move on. With a moving hint the class is the kind: kind 2 is right only while hintClass_ is
    // 2. With ownRecords it is the kind too, but isRight compares it with rightThings.
    thing.answerClass = fixedHint && kind < OceanBoatEntry::rightThings ? 0 : kind;
    thing.tag(thing.answerClass);
    slots_[nextSlot_] = &thing;

    // The thing rises behind the boat's front, which has z 2; z 3 then brings it before the boat
    // for the fall and the sinking. The swaying starts in a callback so that it does not hold up
    // the moves. The last move takes 10 s for a sinkExtra of 0 and about 13 s for 2147483647.
    thing.run(
        moveTo(0.5, {554, 600}), [&thing] { thing.z(3).run(swaying()); }, moveTo(1.0, {554, 450}),
        moveTo(10 + sinkExtra / 715827904.0f, {static_cast<float>(sinkX), -300}),
        [this, &thing] { removeThing(thing); });
    // At 1.2 s the thing has risen for 0.5 s and fallen for 0.7 s, from y 600 to about 495, close
    // to the splash at 502.
    after(1.2, &Ocean_Boat_View::splashWater);
    nextSlot_ = nextSlot_ >= 49 ? 0 : nextSlot_ + 1;
}

void Ocean_Boat_View::splashWater() {
    splash_.picture("Water_Put_1.png")
        .at({589, 502})
        .show()
        .run(animate({"Water_Put_2.png", "Water_Put_3.png", "Water_Put_5.png", "Water_Put_5.png",
                      "Water_Put_6.png"},
                     0.1),
             disappear());
    audio::play("WaterPut.ogg");
}

void Ocean_Boat_View::snailIdle() {
    carrier_->loop("Idle_EB");
}

// A thing that has sunk out of sight leaves the scene, so that the sea does not fill up with them.
void Ocean_Boat_View::removeThing(ThrownThing& thing) {
    for (ThrownThing*& slot : slots_) {
        if (slot == &thing) slot = nullptr;
    }
    // A held thing keeps its node, since the drag still refers to it. This is also why release
    // lets go of the thing before seat calls removeThing.
    if (drag_.held() != &thing) thing.remove();
}

void Ocean_Boat_View::pick(const Touch& touch) {
    if (drag_.held() || placedCount_ >= seatCount) return;
    if (touch.point.y <= lowestPick || touch.point.y >= highestPick) return;
    for (ThrownThing* thing : slots_) {
        if (!thing || !thing->covers(touch.point)) continue;
        audio::play("Tap Button.ogg");
        // Ends the sinking and the swaying, and with them the callback that would remove the thing
        // while it is in the finger.
        thing->stopActions();
        drag_.pickUp(*thing, touch);
        return;
    }
}

void Ocean_Boat_View::release(const Touch& touch) {
    drag_.follow(touch);
    const std::optional<Dropped> dropped = drag_.release();
    if (!dropped) return;
    auto& thing = static_cast<ThrownThing&>(dropped->node);
    const Vec2 centre = itemLayer_.toLocal(thing.position());
    // Kept in a variable, as seat removes the thing and the answer is needed again below.
    const bool right = isRight(thing);
    if (right) {
        // A right thing counts wherever it is let go; seatFor finds a seat for it.
        seat(thing, itemLayer_.toLocal(touch.point));
    } else {
        // With even numbers and vowels, only a thing let go over a seat may sound wrong.
        if (!entry_.ownRecords || overAnySeat(centre)) {
            hud_.wrongAnswer(WrongSound::everyOther);
        } else {
            hud_.countError();
        }
        thing.z(entry_.ownRecords ? 3 : 4);
        rejectThing(thing);
    }
    hud_.allInput(false);
    if (placedCount_ < seatCount) {
        // A hint that spins changes half-way through; until then, a second thing of the old kind would count.
        if (!(right && entry_.hintAction)) hud_.after(0.2, &StarCount::openAllInput);
        return;
    }
    // Touches come on again after 0.2 s, though no thing can be picked any more: the HUD's buttons hear
    // until the completion.
    hud_.after(0.2, &StarCount::allInputThroughFinale);

    carrier_->loop("Swim");
    itemLayer_.run(delay(0.2), moveTo(10, {-1100, 0}));
    after(1.0, &Ocean_Boat_View::clap);
    hud_.finish(2.0);
}

bool Ocean_Boat_View::isRight(const ThrownThing& thing) const {
    if (entry_.ownRecords) return hintClass_ == 0 && thing.answerClass < OceanBoatEntry::rightThings;
    return thing.answerClass == hintClass_;
}

// Taken seats count too, as this only decides how a wrong drop is treated, not where a thing goes.
bool Ocean_Boat_View::overAnySeat(Vec2 centre) const {
    return std::ranges::any_of(seats_, [&](const Sprite* seat) { return seat->box().contains(centre); });
}

int Ocean_Boat_View::seatFor(Vec2 centre) const {
    for (int seat = 0; seat < seatCount; ++seat) {
        if (!taken_[seat] && seats_[seat]->box().contains(centre)) return seat;
    }
    // Let go in open water with seats 0 and 2 taken, the thing gets seat 1. One seat must be free,
    // which pick ensures by placedCount_; otherwise the result would lie past the last seat.
    return static_cast<int>(std::ranges::find(taken_, false) - taken_.begin());
}

void Ocean_Boat_View::seat(ThrownThing& thing, Vec2 releasedAt) {
    const int chosen = seatFor(itemLayer_.toLocal(thing.position()));
    // A new node in itemLayer_ takes the thing's place, so that it moves with the carrier. Its
    // name comes from answerClass: with a fixed hint, a thing of class 0 is seated as the first
    // record, whichever kind was thrown; with ownRecords it is seated as its own.
    PictureOrWord& copy =
        itemLayer_.add<PictureOrWord>(entry_.things[thing.answerClass].name, "GROBOLD.ttf", 120)
            .at(releasedAt)
            .scale(thing.fittedScale)
            .tag(chosen);
    copy.word.colour(thing.word.colour()).glow(magenta).scale(entry_.ownRecords ? 2 : 1.5);
    copy.run(moveTo(0.1, seatPositions[chosen]));
    taken_[chosen] = true;
    seats_[chosen]->opacity(250);

    // Comes after the copy has taken the thing's colour and scale, because the thing leaves the
    // scene here.
    removeThing(thing);
    sparkle_->at(seatPositions[chosen]).restart();
    praiseAnswer();
    ++placedCount_;
    nextHintEffect();
}

// The thing keeps its slot while it sinks, so it can be caught and tried again. It goes straight
// down from where it was let go, in 3 s plus a random part, which is about 3 s for a rand() of
// 2147483647.
void Ocean_Boat_View::rejectThing(ThrownThing& thing) {
    const Seconds sinking = 3 + rng::rand() / 715827904.0f;
    thing.run(moveTo(sinking, {std::trunc(thing.position().x), -300}),
              [this, &thing] { removeThing(thing); });
    thing.run(swaying());
}

void Ocean_Boat_View::nextHintEffect() {
    if (!entry_.hintAction) return nextHint();
    // Touches come on half-way through a spin, so the next right thing may arrive while the hint
    // is still growing; the old spin is ended and its angle cleared first.
    hint_->stopActions();
    // The hint changes while it is scaled to 0, so the exchange is not seen, and touches open only
    // after nextHint has set the new class.
    hint_->rotation(0).run(together(rotateBy(0.5, 720), scaleTo(0.5, 0)), member(&Ocean_Boat_View::nextHint),
                           hud_.member(&StarCount::openAllInput),
                           together(rotateBy(0.5, 720), scaleTo(0.5, entry_.hintScale)));
}

void Ocean_Boat_View::nextHint() {
    const int shown = hintIndex_++;
    if (shown >= 3) {
        // With hintIndex_ at 2 the call still shows hint 3; with 3 it ends here. Stopping the
        // actions also drops the second half of a spin, which would otherwise go on with the
        // hidden hint.
        hint_->stopActions();
        hint_->hide();
        return;
    }
    const std::string& hint = entry_.hints[hintIndex_];
    const std::string& thing = entry_.things[hintIndex_].name;
    // A picture hint shows the thing of its number; a thing that is a word has no picture to lend.
    hint_->display(hint.starts_with("LABEL") || thing.starts_with("LABEL") ? hint : thing).show();
    // A fixed hint may change its picture, but hintClass_ stays, so the same things remain right.
    if (!entry_.hintAction) return;
    hintClass_ = hintIndex_;
    hint_->tag(hintClass_);
}

void Ocean_Boat_View::clap() {
    boatCharacter_->play("Tap_11_Clap").then("Tap_11_Clap").thenLoop("Idle_EB");
    audio::play("clapping-beginning-and-e.ogg");
}

}  // namespace zuvo
