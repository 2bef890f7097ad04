/*
 * Sends up balloons that PassingItems asks for through sendBalloon, and answers taps on them
 * through pop and refuse, whose Reply gives the time until the next tap may count. The variant of
 * the key decides what marks a balloon as right: its colour, its size, or the picture or word it
 * carries. Balloon::right is fixed when the balloon is made, and its tint and scale follow from
 * it.
 */
#include "activities/character_worksheets/ballon_view.h"

#include "activities/common/flying_birds.h"
#include "app/drifting_clouds.h"
#include "app/shared_state/sound.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

// In the order of `KeyColour`.
constexpr std::array<Colour, 10> balloonColours{{
    colours::red,
    colours::yellow,
    colours::blue,
    colours::green,
    colours::orange,
    {128, 0, 128},
    colours::black,
    colours::white,
    {255, 192, 203},
    {165, 42, 42},
}};

const std::string balloonPicture = "Ballon_1_ballon.png";

Colour tintOf(KeyColour colour) {
    return balloonColours.at(static_cast<std::size_t>(colour));
}

}  // namespace

Balloon::Balloon(const Item& item) : Sprite(balloonPicture), right(item.right()) {
    // position() is thus a point a fifth of the way up the picture, and the burst and the gun's
    // shot are placed from that point.
    anchor({0.5, 0.2});
}

ScenePtr ballon_view::createScene(const ActivityKey& key, Worksheet worksheet) {
    const KeyPrefixVariant variant(key);
    const ActivityData data = ActivityData("ballon_pop.plist")[key];
    data["which_type"].integerWithin(0, 1);
    // Without a colour, colourOf would tint right and wrong balloons alike at random, and the
    // child could not tell them apart.
    data.require(!variant.byColour || variant.colour, "names no colour");
    // An empty wantedSize compares unequal to small, so showTarget would ask for the big balloon
    // whatever the key meant.
    data.require(!variant.bySize || variant.wantedSize, "names no size");
    touchablePicture(balloonPicture);
    return makeScene<ballon_view>(std::move(worksheet), variant, readItemEntry(data, variant));
}

// balloons_ is built from worksheet_ and hud_, so both must stay declared before it in the class.
ballon_view::ballon_view(Worksheet worksheet, KeyPrefixVariant variant, ItemEntry entry)
    : variant_(variant),
      entry_(std::move(entry)),
      worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "ballon_worksheet").z(1000).slideGuideIn(670)),
      balloons_(add<PassingItems>(hud_, worksheet_,
                                  PassingItems::Description{
                                      .send = member(&ballon_view::sendBalloon),
                                      .right = [this](Node& it, Vec2 tap) { return pop(it, tap); },
                                      .wrong = [this](Node& it, Vec2 tap) { return refuse(it, tap); },
                                      .atGoal = member(&ballon_view::celebrate),
                                  })),
      burst_(add<Particles>("toolComplete.plist").at({265, 420}).z(200).stop()),
      gun_(*this) {
    hud_.character.at({71, 94}).scale(0.35);
    addScenery();
    gun_.addCarriage();
    showTarget();

    listen({.began = [this](const Touch& touch) { balloons_.touched(touch); }});
    balloons_.startSending(3.0);
    sayInstruction(*this, "Pop the right ballon to find the answer.ogg");
}

void ballon_view::addScenery() {
    add<Sprite>("Ballon_1_background.jpg").at(frame::centre).z(1);
    add<DriftingClouds>("car_rep_step1_cloud1.png").z(2);
    add<FlyingBirds>(std::array<Vec2, 3>{{{1174, 610}, {1224, 645}, {1274, 680}}}).z(2);
    add<Sprite>("Ballon_1_Tree.png").at({223, 331}).z(3);
    add<Sprite>("Ballon_1_Tree_Leaf.png").anchor({0.6, 0.5}).at({33.786652, 559.712646}).z(3);
}

void ballon_view::showTarget() {
    ItemLook look{{247, 225}, {247, 225}, [](Label& word) { word.outline(colours::black, 5); }};
    if (variant_.phonics) {
        add<HintVoice>(worksheet_, entry_.hintSound, 10.0);
    } else if (variant_.bySize) {
        const bool small = variant_.wantedSize == KeyPrefixVariant::Wanted::small;
        look.wordAt = {247, 480};
        addTarget(*this, ItemKind::word, {small ? "Select the small balloon" : "Select the big balloon", 40},
                  look)
            .z(14);
    } else {
        Node& target = addTarget(*this, entry_.kind(), entry_.target, look).z(14);
        if (variant_.colour && entry_.kind() == ItemKind::picture) target.tint(tintOf(*variant_.colour));
    }
}

void ballon_view::sendBalloon() {
    const Item& item = ItemPickRule(entry_);
    Balloon& balloon = add<Balloon>(item);
    balloons_.carry(balloon, balloon.right);
    balloon.at({randomInt(480, 850), -300}).z(3).tag(++balloonsMade_).tint(colourOf(balloon));
    balloon.item = &addCargo(balloon, item);

    // Rises 1400 in 15 s and then removes itself, so a missed balloon needs no other handling.
    // With one sent every three seconds, about five are under way at once.
    const Action rise = sequence(moveTo(15, {randomInt(480, 850), 1100}), removeSelf());
    if (variant_.bySize) {
        // Here the size is the answer, so the balloon has its final scale from the start instead
        // of growing to 0.7 like the others.
        balloon.scale(variant_.itemScale(balloon.right)).run(rise);
    } else {
        balloon.scale(0).run(scaleTo(0.7, 1), together(rise, bobbing()));
    }
}

Colour ballon_view::colourOf(const Balloon& balloon) const {
    if (!variant_.colour) return balloonColours.at(randomInt(0, 5));
    if (balloon.right) return tintOf(*variant_.colour);
    return balloonColours.at(wrongColourNumber(*variant_.colour, static_cast<int>(*variant_.colour)));
}

Node& ballon_view::addCargo(Balloon& balloon, const Item& item) const {
    // An empty node rather than null: pop and refuse run actions on item without testing it.
    if (variant_.byColour || variant_.bySize) return balloon.add<Node>();
    const Vec2 middle = balloon.size().centre();
    return addItem(balloon, entry_.kind(), item,
                   {middle + Vec2{0, 10}, middle - Vec2{0, 10}, [this](Label& word) {
                        word.align(Align::centre, VerticalAlign::middle).outline(colours::black, 3);
                        if (variant_.numberName) word.dimensions({120, 0});
                    }});
}

PassingItems::Reply ballon_view::pop(Node& carrier, Vec2 tap) {
    auto& balloon = static_cast<Balloon&>(carrier);
    gun_.fire(tap, balloon.position());
    audio::play(entry_.rightSound);
    audio::play("bomb_blast.ogg");
    burst_.at(balloon.position()).restart();
    hud_.clapAfter(0);

    balloon.stopActions();  // it stays in sight for a while, but scores no more
    // The swelling is relative to the present scale, so it suits big and small balloons: 0.7 goes
    // to 0.77, back, to 0.77 again and then to 0.
    const float grown = balloon.scale();
    const Action swell = scaleTo(0.2, 1.1f * grown).eased(ease::backOut);
    // The gun waits 0.3 s and its shot flies for 0.5 s, so the shot arrives at 0.8 s, during the
    // first swell, which lasts from 0.7 to 0.9 s.
    balloon.run(delay(0.3), moveBy(0.2, {20, 20}), moveBy(0.2, {-20, -20}), swell,
                scaleTo(0.2, grown).eased(ease::sineIn), swell, scaleTo(0.2, 0), removeSelf());

    const Action farewell =
        entry_.kind() == ItemKind::word ? spinAway(1.1, 1, 0.2) : spinAway(0.22, 0.2, 0.5);
    balloon.item->run(farewell);
    // Runs on the layer, because the balloon removes itself after 1.5 s and would take a step of
    // its own with it.
    run(delay(farewell.duration()), praiseAnswer);
    return {.reopenAfter = farewell.duration()};
}

void ballon_view::celebrate() {
    after(3.0, praiseAnswer);
    hud_.finish(4.0);
}

PassingItems::Reply ballon_view::refuse(Node& balloon, Vec2) {
    // Only the cargo wobbles; the balloon's own actions go on, so it keeps rising. The cast holds
    // because sendBalloon carries nothing but Balloons.
    static_cast<Balloon&>(balloon).item->run(wobble());
    hud_.sadAfter(0);
    return {.reopenAfter = 1.0};
}

}  // namespace zuvo
