/*
 * Has the child sort things between a boy and a girl by dropping each on one of two hint bubbles.
 * The data's tag sets entry.boys, which release compares with the bubble met: give takes a right
 * thing away, refuse marks a wrong answer, and a refused thing is sent home like one dropped
 * elsewhere. Input is shut through the opening and through each of these animations, and timers on
 * the HUD open it again. When rightDrops_ equals the number of things, the pair claps and the
 * bubbles go.
 */
#include "activities/sorting/sorting_pattern_2.h"

#include <fmt/core.h>

#include <utility>

#include "activities/common/item.h"
#include "app/hud/activity_feedback.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"

namespace zuvo {
namespace {

// The two codes also stand as digits in the error text of readBoyGirlSortEntry, which must change
// with them.
constexpr int boysCode = 255;
constexpr int girlsCode = 254;
// SortedThing draws a number from 1 to 8 for this list, so a colour added here is not used until
// that range grows.
constexpr std::array<Colour, 8> labelColours{{{24, 221, 225},
                                              {24, 225, 71},
                                              {54, 125, 201},
                                              {54, 201, 130},
                                              {128, 0, 128},
                                              {102, 0, 204},
                                              {0, 204, 0},
                                              {102, 217, 255}}};

// A fish enters from start once and then goes back and forth between far, off to the left, and
// near. The name serves both of its skeleton files.
struct Swim {
    const char* name;
    Vec2 start, far, near;
};
constexpr std::array<Swim, 3> fishes{{{"fish_orange", {929, 571}, {-100, 555}, {929, 555}},
                                      {"fish_Yello", {1129, 555}, {-300, 565}, {1129, 565}},
                                      {"fish_Red", {1329, 530}, {-500, 545}, {1329, 545}}}};

int form(const ActivityData& value) {
    return value.integerWithin(0, 1);
}

}  // namespace

BoyGirlSortEntry readBoyGirlSortEntry(const ActivityData& data) {
    BoyGirlSortEntry entry;
    // Has to be known before the loop, as it decides how each thing is read: as text with a font
    // size, or as a picture with a scale.
    entry.words = form(data["which_use_image"]) == 1;
    entry.wordHints = form(data["which_panel_image"]) == 1;
    const ActivityData names = data["image_name"];
    const ActivityData xs = data["positionx"];
    const ActivityData ys = data["positiony"];
    const ActivityData owners = data["Tag"];
    const ActivityData sizes = data["Scale"];
    for (int n = 1; n <= std::ssize(entry.things); ++n) {
        BoyGirlSortEntry::Thing& thing = entry.things[n - 1];
        const ActivityData name = names[fmt::format("image_{}", n)];
        thing.name = entry.words ? name.text() : name.touchablePicture();
        thing.home = {xs[fmt::format("posx{}", n)].real(), ys[fmt::format("posy{}", n)].real()};
        const ActivityData owner = owners[fmt::format("object_{}", n)];
        // Any other code would belong to nobody, and the thing could never be given away.
        owner.require(owner.integer() == boysCode || owner.integer() == girlsCode, "is neither 255 nor 254");
        thing.boys = owner.integer() == boysCode;
        // A word's font size, or a picture's scale: what the child must see and drag.
        const ActivityData size = sizes[fmt::format("object_{}", n)];
        thing.size = entry.words ? size.visibleSize() : touchableScale(size, thing.name);
    }
    const ActivityData hints = data["hint_images"];
    for (int k = 1; k <= 2; ++k) {
        entry.hints[k - 1] = hints[fmt::format("hint_image_{}", k)].text();
        entry.hintSizes[k - 1] = hints[fmt::format("Scale_{}", k)].real();
    }
    return entry;
}

// A node with no image of its own around one word or picture. It takes its child's size so that
// covers and box have an area to test, and the anchor in its middle makes home the centre of the
// thing.
SortedThing::SortedThing(const BoyGirlSortEntry::Thing& thing, bool asWord, int number) : entry(thing) {
    at(thing.home).z(5);
    // The things start to grow together but finish in turn, the first after 0.2 seconds and the
    // second after 0.4.
    const Seconds growth = 0.2 * number;
    if (asWord) {
        Label& word = add<Label>(thing.name, "cars.ttf", thing.size)
                          .colour(labelColours[randomInt(1, 8) - 1])
                          .outline(anyOutlineColour(), 3);
        setSize(word.size());
        word.at(word.size().centre());
    } else {
        Sprite& picture = add<Sprite>(thing.name);
        setSize(picture.size());
        picture.at(picture.size().centre());
    }
    anchor({0.5, 0.5});
    // A word already has its size from the font, so it grows to 1; a picture grows to its scale
    // from the data.
    scale(0).run(scaleTo(growth, asWord ? 1 : thing.size).eased(ease::backOut));
}

ScenePtr sorting_pattern_2::createScene(const ActivityKey& key, Worksheet worksheet) {
    return makeScene<sorting_pattern_2>(std::move(worksheet),
                                        readBoyGirlSortEntry(ActivityData("sorting_girlboy.plist")[key]));
}

sorting_pattern_2::sorting_pattern_2(Worksheet worksheet, BoyGirlSortEntry entry)
    : entry_(std::move(entry)),
      worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "sorting_pattern_2").z(1000).slideGuideIn(670).hideCharacter()),
      boy_(add<ActivityCharacter>(loadSkeleton("Boy.json", "Boy.atlas"), IdleGestures::withoutWave)
               .at({381, 1076})
               .scale(0.7)
               .z(2)),
      girl_(add<ActivityCharacter>(loadSkeleton("Girl.json", "Girl.atlas"), IdleGestures::withoutWave)
                .at({630, 1076})
                .scale(0.7)
                .z(2)) {
    for (int n = 1; n <= std::ssize(entry_.things); ++n) {
        things_.push_back(&add<SortedThing>(entry_.things[n - 1], entry_.words, n));
    }
    addScenery();
    boy_.loop("Side_Fly");
    girl_.loop("Idle");
    boy_.run(member(&sorting_pattern_2::jumpIn));
    addFish();
    bubbles_[0] = &addBubble(0, {200, 533});
    bubbles_[0]->flipX(true);
    bubbles_[1] = &addBubble(1, {778, 544});
    hand_ = &add<HintHand>().at(entry_.things[0].home).z(500).hide();
    burst_ = &add<Particles>("toolComplete.plist").z(50).stop();
    listen({.began = member(&sorting_pattern_2::pick),
            .moved = [this](const Touch& touch) { drag_.follow(touch); },
            .ended = member(&sorting_pattern_2::release)});
    // Stays shut until hint, one second in, has it opened three seconds later. By then the
    // bubbles, which start to grow at about 2.1 seconds and take up to 1, are targets of full
    // size.
    hud_.allInput(false);
    after(1.0, &sorting_pattern_2::hint);
    after(2.0, &sorting_pattern_2::sayInstruction);
}

void sorting_pattern_2::addScenery() {
    // Each cloud drifts back to its own start, again and again.
    for (const auto& [start, size] : {std::pair{Vec2{-150, 700}, 0.6f}, std::pair{Vec2{-200, 690}, 0.75f}}) {
        const Seconds wait = randomInt(0, 2);
        const Seconds time = randomInt(14, 20);
        const float distance = randomInt(1350, 1500);
        add<Sprite>("car_rep_step1_cloud1.png")
            .at(start)
            .scale(size)
            .z(2)
            .run(forever(delay(wait), moveBy(time, {distance, 0}), place(start)));
    }
    add<Sprite>("Soating_4_backgroud.png").at(frame::centre).z(1);
    add<Sprite>("Soating_4_Frame.png").at(frame::centre).z(3);
}

void sorting_pattern_2::addFish() {
    for (const Swim& swim : fishes) {
        const Seconds wait = randomInt(5, 10);
        add<Skeleton>(fmt::format("{}.json", swim.name), fmt::format("{}.atlas", swim.name))
            .at(swim.start)
            .scale(0.2)
            .z(-10000)
            .opacity(150)
            .loop("Idle")
            .run(forever(delay(wait), appear(), moveTo(20, swim.far), scaleTo(0, -0.3, 0.3),
                         moveTo(20, swim.near), scaleTo(0, 0.3, 0.3), disappear()));
    }
}

// The owner is 0 for the boys' bubble and 1 for the girls', the same index as in hints. Both a
// picture and a word are made and one is hidden; the hint is looked up as a picture only if it
// names one.
Sprite& sorting_pattern_2::addBubble(int owner, Vec2 at) {
    Sprite& bubble = add<Sprite>("Soating_1_Popoup.png").anchor({0.4, 0.2}).at(at).scale(0).z(3);
    const Vec2 middle = bubble.size().centre();
    Sprite& picture = bubble.add<Sprite>("Apple.png").at(middle).z(3);
    Label& word = bubble.add<Label>(entry_.hints[owner], "cars.ttf", entry_.hintSizes[owner]).at(middle).z(3);
    word.colour(colourOnLight()).outline(anyOutlineColour(), 3);  // on the white bubble
    if (entry_.wordHints) {
        picture.hide();
    } else {
        picture.picture(entry_.hints[owner]).scale(entry_.hintSizes[owner]);
        word.hide();
    }
    return bubble;
}

void sorting_pattern_2::jumpIn() {
    boy_.run(moveTo(2, {381, 76}));
    girl_.run(moveTo(2, {630, 76}));
    boy_.clearTracks().play("Idle_Land");
    girl_.clearTracks().play("Idle_Land");
    after(2.1, &sorting_pattern_2::lookAround);
}

void sorting_pattern_2::lookAround() {
    for (ActivityCharacter* character : {&boy_, &girl_})
        character->clearTracks().play("All_Around").then("Idle");
    bubbles_[0]->run(scaleTo(0.5, 1).eased(ease::backOut));
    bubbles_[1]->run(scaleTo(1.0, 1).eased(ease::backOut));
    boy_.idleEvery(randomInt(4, 5));
    girl_.idleEvery(randomInt(4, 5));
}

void sorting_pattern_2::hint() {
    const Vec2 home = entry_.things[0].home;
    hand_->show();
    // The hand goes from thing 1 to the boys' bubble whatever the thing's tag, so it shows a right
    // move only if the first thing in the data carries 255.
    hand_->run(
        forever(HintHand::pressTwice(), moveTo(1.5, {175, 604}), fadeOut(0.2), place(home), fadeIn(0.2)));
    hud_.after(3.0, &StarCount::openAllInput);
}

void sorting_pattern_2::sayInstruction() {
    audio::play("Help Kids to sort the items.ogg");
}

void sorting_pattern_2::pick(const Touch& touch) {
    SortedThing* picked = nullptr;
    for (SortedThing* thing : things_) {  // the last that the finger meets is held
        // A given thing stays in things_ at scale 0, so it must be skipped here, while it still
        // counts in the total that ends the game.
        if (!thing->sorted && thing->covers(touch.point)) picked = thing;
    }
    if (!picked) return;
    drag_.pickUp(*picked, touch);
    audio::play("Tap Button.ogg");
    hand_->dismiss();
}

void sorting_pattern_2::release(const Touch& touch) {
    drag_.follow(touch);
    const std::optional<Dropped> dropped = drag_.release();
    if (!dropped) return;
    auto& thing = static_cast<SortedThing&>(dropped->node);
    // The boys' bubble is tested first, and a thing that meets both is judged by it alone.
    if (thing.box().meets(bubbles_[0]->box())) {
        return thing.entry.boys ? give(thing, boysTarget, boy_) : refuse(*dropped, boy_);
    }
    if (thing.box().meets(bubbles_[1]->box())) {
        return thing.entry.boys ? refuse(*dropped, girl_) : give(thing, girlsTarget, girl_);
    }
    sendHome(*dropped);
}

void sorting_pattern_2::give(SortedThing& thing, Vec2 target, ActivityCharacter& owner) {
    thing.sorted = true;
    hud_.allInput(false);
    // The three steps take 0.9 seconds, and checkComplete runs after them; rightDrops_ has gone up
    // by then, so the last thing finds the count full. The same 0.9 stands in the call of finish
    // below, and the 4 added to it leave time for the clapping.
    thing.run(moveTo(0.3, target), rotateBy(0.3, 360), scaleTo(0.3, 0).eased(ease::backOut),
              [this, &thing] { checkComplete(thing); });
    owner.happyGesture();
    if (++rightDrops_ == std::ssize(things_)) hud_.finish(0.9 + 4.0);
}

void sorting_pattern_2::refuse(const Dropped& thing, ActivityCharacter& owner) {
    hud_.wrongAnswer();
    sendHome(thing);
    sad(owner);
}

void sorting_pattern_2::sendHome(const Dropped& thing) {
    // The way home takes 0.3 seconds and input returns after 0.4, so the thing cannot be caught in
    // flight, when its running move would pull it from the finger.
    hud_.allInput(false);
    hud_.after(0.4, &StarCount::openAllInput);
    thing.node.run(moveTo(0.3, thing.home));
    thing.node.z(thing.homeZ);
}

// This pair's own: a sad face, or a shake of the head.
void sorting_pattern_2::sad(ActivityCharacter& character) {
    // Idling stops first so that an idle gesture does not break into the reaction, and it begins
    // anew with a fresh interval. Each branch queues a loop of its own to follow the reaction.
    character.stopIdling();
    character.clearTracks();
    if (rng::odd()) {
        character.play("Tap_3_No").thenLoop("Idle_EB");
    } else {
        character.play("Sad").thenLoop("Idle");
    }
    character.idleEvery(randomInt(5, 6));
}

// Runs at the end of each given thing's animation, when the thing lies shrunk at its target, and
// that is where the burst goes off. Only the last thing gets past the return.
void sorting_pattern_2::checkComplete(SortedThing& thing) {
    burst_->at(thing.position()).restart();
    hud_.after(0.2, &StarCount::allInputThroughFinale);  // after the last too: the HUD's buttons hear
    praiseAnswer();
    if (rightDrops_ < std::ssize(things_)) return;
    for (ActivityCharacter* character : {&boy_, &girl_}) {
        character->stopIdling();
        character->clearTracks().play("Tap_11_Clap");
        character->idleEvery(randomInt(4, 5));
    }
    for (Sprite* bubble : bubbles_) bubble->scale(0);
}

}  // namespace zuvo
