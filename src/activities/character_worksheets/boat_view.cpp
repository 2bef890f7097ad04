/*
 * Sends boats up the river and answers taps on them. The boy's landing starts the game: until
 * landOnTheBank runs, input is closed and no boat is sent. After that PassingItems calls sendBoat,
 * and hands a tapped boat to sailAway or refuse. Each Boat steers and removes itself, with its
 * cargo as a child that travels and disappears with it.
 */
#include "activities/character_worksheets/boat_view.h"

#include <array>

#include "activities/character_worksheets/river.h"
#include "activities/common/entrance.h"
#include "app/shared_state/sound.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

constexpr std::array<Colour, 8> tintColours{{
    {24, 221, 225},
    {24, 225, 71},
    {54, 125, 201},
    {54, 201, 130},
    {228, 23, 197},
    {102, 0, 204},
    {0, 204, 0},
    {102, 217, 255},
}};

const std::string boatPicture = "Bot_view_bot_down.png";

void praiseAlone() {
    praise(Praise::alone);
}

}  // namespace

Boat::Boat(const Item& item) : Sprite(boatPicture), right_(item.right()) {
    // The ranges keep the picture facing its course: a start at 300 to 600 lies right of a bend at
    // 150 to 280, so the boat goes left while flipped, and the end at 650 to 874 lies right of the
    // bend, so it goes on unflipped.
    const Vec2 bend{randomInt(150, 280), 430};
    const Vec2 end{randomInt(650, 874), 1500};
    at({randomInt(300, 600), -300}).anchor({0.5, 0.2}).z(3).flipX(true);
    run(moveTo(8, bend), flipTo(false), moveTo(10, end), removeSelf());
    // Runs beside the voyage, which takes 8 + 10 = 18 s; at one boat every three seconds about six
    // are under way at once.
    run(bobbing());
}

ScenePtr boat_view::createScene(const ActivityKey& key, Worksheet worksheet) {
    const KeyPrefixVariant variant(key);
    const ActivityData data = ActivityData("boatview.plist")[key];
    data["which_type"].integerWithin(0, 1);
    touchablePicture(boatPicture);
    return makeScene<boat_view>(std::move(worksheet), variant, readItemEntry(data, variant));
}

boat_view::boat_view(Worksheet worksheet, KeyPrefixVariant variant, ItemEntry entry)
    : variant_(variant),
      entry_(std::move(entry)),
      worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "select_answer").z(1000).slideGuideIn(670).hideCharacter()),
      boats_(add<PassingItems>(hud_, worksheet_,
                               PassingItems::Description{
                                   .hold = PassingItems::Hold::allInput,
                                   .send = member(&boat_view::sendBoat),
                                   .right = [this](Node& boat, Vec2) { return sailAway(boat); },
                                   .wrong = [this](Node& boat, Vec2) { return refuse(boat); },
                                   .wrongSound = WrongSound::alone,
                                   .atGoal = member(&boat_view::celebrate),
                               })),
      rightParticle_(add<Particles>("toolComplete.plist").at({265, 420}).z(200).stop()),
      boy_(add<ActivityCharacter>().at({-10, 554}).scale(0.25).z(6)) {
    addRiver(*this);
    showAnswer();
    addWaterAnimals(*this);
    flyAcross(boy_, {1011, 554}, member(&boat_view::landOnTheBank));

    listen({.began = [this](const Touch& touch) { boats_.touched(touch); }});
    hud_.allInput(false);
    sayInstruction(*this, "select the right answer.ogg");
}

void boat_view::showAnswer() {
    if (variant_.phonics) {
        add<HintVoice>(worksheet_, entry_.hintSound, 10.0);
        return;
    }
    const ItemLook look{{932, 450}, {953, 441}, [](Label& word) {
                            paintAtRandom(word.dimensions({80, 0}));
                            // The sign's word hops between 441 and 450 for as long as it is there,
                            // so these points must match its place in the look above.
                            word.run(forever(jumpTo(1, {953, 450}, 5, 1), jumpTo(1, {953, 441}, 1, 1)));
                        }};
    tintHindi(addTarget(*this, entry_.kind(), entry_.target, look).z(2));
}

void boat_view::tintHindi(Node& item) const {
    // Only the pictures of a Hindi key are tinted, each with a fresh random colour, so the colour
    // says nothing about which boat matches the sign.
    if (variant_.hindi && entry_.kind() == ItemKind::picture) item.tint(tintColours.at(randomInt(0, 7)));
}

void boat_view::landOnTheBank() {
    land(boy_, {815, 289}, {0.25, 0.25});
    boy_.idleEvery(randomInt(5, 6));
    hud_.after(2.0, &StarCount::openAllInput);
    boats_.startSending(3.0);
}

void boat_view::sendBoat() {
    const ItemLook look{{92, 110}, {90, 120}, [](Label& word) {
                            paintAtRandom(word.align(Align::centre, VerticalAlign::bottom));
                        }};
    const Item& item = ItemPickRule(entry_);
    Boat& boat = add<Boat>(item);
    boats_.carry(boat, boat.right());
    boat.tag(++boatCount_);
    boat.cargo = &addItem(boat, entry_.kind(), item, look);
    tintHindi(*boat.cargo);
}

PassingItems::Reply boat_view::sailAway(Node& carrier) {
    auto& boat = static_cast<Boat&>(carrier);
    audio::play(entry_.rightSound);
    rightParticle_.at(boat.position() + Vec2{0, 50}).restart();
    boy_.happyGesture();

    // This also cancels the voyage's removeSelf, so the next run must end with one of its own.
    boat.stopActions();
    boat.run(delay(0.2), throb(1.05, 1), scaleTo(0.2, 0), removeSelf());
    // A picture's scales are near 0.2 and a word's near 1, so one farewell would not fit both.
    const Action farewell =
        entry_.kind() == ItemKind::word ? spinAway(1.1, 1, 0.2) : spinAway(0.17, 0.18, 0.2);
    boat.cargo->run(farewell);
    // Runs on the layer, so the boat's removal cannot cancel it.
    run(delay(farewell.duration()), praiseAlone);
    return {.reopenAfter = farewell.duration()};
}

void boat_view::celebrate() {
    after(3.0, praiseAlone);
    hud_.finish(3.0);
}

PassingItems::Reply boat_view::refuse(Node& boat) {
    // The boat itself sails on; only its cargo wobbles.
    static_cast<Boat&>(boat).cargo->run(wobble());
    boy_.sadGesture();
    return {.reopenAfter = 1.0};
}

}  // namespace zuvo
