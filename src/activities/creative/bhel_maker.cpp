/*
 * Makes the dish item by item: ten ingredients in a fixed order, then a stir with the spoon. turn_
 * names the item that pickUp accepts, drag hands it over once it meets the dish, and drop leads
 * either to flying pieces, through showerPieces and fillStep, or to a sauce, through pourFrom and
 * pouredFrom. Both meet in endStep, which sends the container home and passes the turn on. Input
 * is closed while an item is at work, and the last actions of each path must open it again, or the
 * activity stands still.
 */
#include "activities/creative/bhel_maker.h"

#include <fmt/core.h>

#include "app/hud/activity_character.h"
#include "app/hud/activity_feedback.h"
#include "app/shared_state/characters.h"
#include "app/shared_state/sound.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

enum class Kind { pieces, sauce };

// Each ingredient, in the order in which it goes in.
struct Ingredient {
    const char* picture;
    Vec2 home;
    int z = 0;
    bool mirrored = false;
    std::vector<const char*> contents{};  // pictures inside a bowl, at its centre
    Kind kind;
    Vec2 pourAt;
    float pourAngle;
    int zAfter;
    // The pieces of a dry ingredient: their picture, with "{}" for a number drawn from the range.
    const char* piece = nullptr;
    // A firstPicture of 0 means that piece is a whole file name, used without a number.
    int firstPicture = 0, lastPicture = 0;
    int lowestY = 0, highestY = 0;
    int pieceZ = 5;
    // The size at which a piece comes into view; in flight it changes to its own size, between 0.5
    // and 1.05.
    float firstScale = 1;
    // An index into contents and, as addItems adds those in order, into the container's children
    // too; -1 when nothing empties. The last bowl uses 1, which leaves its first picture as it is.
    int emptied = -1;  // the content that empties as the dish fills
    const char* openBox = nullptr;
    // A sauce: the bottle while it pours and after, and the two frames of its stream.
    const char* pouring = nullptr;
    const char* empty = nullptr;
    std::array<const char*, 2> stream{};
};

const Vec2 bowlPour{330, 312};
const Vec2 bagPour{281, 335};
const Vec2 bottlePour{365, 331};

// An item's number is its place here plus one, and the turns follow these numbers.
const std::array<Ingredient, 10> ingredients{{
    {.picture = "Use_dish.png",
     .home = {240, 76},
     .contents = {"Use_tometo.png"},
     .kind = Kind::pieces,
     .pourAt = bowlPour,
     .pourAngle = 30,
     .zAfter = 2,
     .piece = "Use_Tomato_{}.png",
     .firstPicture = 1,
     .lastPicture = 6,
     .lowestY = 292,
     .highestY = 310,
     .pieceZ = 50,
     .firstScale = 0.2F,
     .emptied = 0},
    {.picture = "Use_dish.png",
     .home = {447, 76},
     .contents = {"Use_Onion.png"},
     .kind = Kind::pieces,
     .pourAt = bowlPour,
     .pourAngle = 30,
     .zAfter = 2,
     .piece = "Use_Onion_{}.png",
     .firstPicture = 1,
     .lastPicture = 7,
     .lowestY = 292,
     .highestY = 310,
     .pieceZ = 50,
     .firstScale = 0.2F,
     .emptied = 0},
    {.picture = "Use_puffrice_bag.png",
     .home = {190, 336},
     .kind = Kind::pieces,
     .pourAt = bagPour,
     .pourAngle = 80,
     .zAfter = 2,
     .piece = "Use_pufrice.png",
     .lowestY = 300,
     .highestY = 330},
    {.picture = "Use_Imli_Shadow.png",
     .home = {787, 154},
     .mirrored = true,
     .kind = Kind::sauce,
     .pourAt = bottlePour,
     .pourAngle = 90,
     .zAfter = 2,
     .pouring = "Imli_Animation_1.png",
     .empty = "Imli_Animation_2.png",
     .stream = {"Imli_Saup_1.png", "Imli_Saup_2.png"}},
    {.picture = "Use_sev_bag.png",
     .home = {72, 278},
     .z = 3,
     .kind = Kind::pieces,
     .pourAt = bagPour,
     .pourAngle = 80,
     .zAfter = 3,
     .piece = "Use_Sev_flow.png",
     .lowestY = 300,
     .highestY = 330},
    {.picture = "Use_Greenchilli_Shadow.png",
     .home = {871, 137},
     .mirrored = true,
     .kind = Kind::sauce,
     .pourAt = bottlePour,
     .pourAngle = 90,
     .zAfter = 2,
     .pouring = "GreenChilli_Animation_1.png",
     .empty = "GreenChilli_Animation_2.png",
     .stream = {"GreenChili_Saup_1.png", "GreenChili_Saup_2.png"}},
    {.picture = "Use_peanut_box.png",
     .home = {746, 337},
     .kind = Kind::pieces,
     .pourAt = bagPour,
     .pourAngle = 80,
     .zAfter = 2,
     .piece = "Use_peanut_{}.png",
     .firstPicture = 1,
     .lastPicture = 2,
     .lowestY = 310,
     .highestY = 340,
     .openBox = "Use_peanut_box_open.png"},
    {.picture = "Use_puri_box.png",
     .home = {868, 296},
     .kind = Kind::pieces,
     .pourAt = bagPour,
     .pourAngle = 80,
     .zAfter = 2,
     .piece = "Use_Puri_{}.png",
     .firstPicture = 1,
     .lastPicture = 9,
     .lowestY = 310,
     .highestY = 340,
     .openBox = "Use_puri_box_open.png"},
    {.picture = "Use_tomato_sauce.png",
     .home = {826, 89},
     .z = 3,
     .mirrored = true,
     .kind = Kind::sauce,
     .pourAt = bottlePour,
     .pourAngle = 90,
     .zAfter = 3,
     .pouring = "Tometo_Animation_1.png",
     .empty = "Tometo_Animation_2.png",
     .stream = {"Tometo_Saup_1.png", "Tometo_Saup_2.png"}},
    {.picture = "Use_dish.png",
     .home = {649, 75},
     .contents = {"Use_PasleyJudi.png", "Use_Pasley.png"},
     .kind = Kind::pieces,
     .pourAt = bowlPour,
     .pourAngle = 30,
     .zAfter = 2,
     .piece = "Use_Pasley_{}.png",
     .firstPicture = 1,
     .lastPicture = 8,
     .lowestY = 310,
     .highestY = 340,
     .pieceZ = 50,
     .emptied = 1},
}};

struct DishLayer {
    const char* picture;
    Vec2 at;
};
// Runs in the same order as ingredients, whose number also picks the layer to fade in; reordering
// one list means reordering the other.
const std::array<DishLayer, 10> dishLayers{{{.picture = "Main_Tometo.png", .at = {487, 233}},
                                            {.picture = "Main_Onion.png", .at = {487, 233}},
                                            {.picture = "Main_Puf_Rice.png", .at = {487, 233}},
                                            {.picture = "Imli_Sauce.png", .at = {487, 233}},
                                            {.picture = "Main_sev.png", .at = {487, 233}},
                                            {.picture = "Mail_GreenSoup.png", .at = {463, 247}},
                                            {.picture = "Main_Peanut.png", .at = {487, 233}},
                                            {.picture = "Main_puri.png", .at = {487, 233}},
                                            {.picture = "Main_Tometo_Soup.png", .at = {481, 254}},
                                            {.picture = "Main_Pasley.png", .at = {487, 233}}}};

constexpr Vec2 spoonHome{265, 192};
// Tied to fillStepSize: 50 pieces of 5 make exactly the 250 at which fillStep ends the turn. With
// 49 the sum would stop at 245 and the next item would never get its turn; with 51 the last piece
// would end the turn a second time.
constexpr int piecesEach = 50;
constexpr int fillStepSize = 5;
// A float cannot hold this number and rounds it to 2147483648, a difference too small to show in a
// piece's size.
constexpr float largestDraw = 2147483647.F;  // of the 31-bit source

// Counts from 1. A 0 wraps round to a huge index and 11 lies past the end; at() throws for both.
const Ingredient& ingredient(int number) {
    return ingredients.at(static_cast<std::size_t>(number - 1));
}

Action pulse() {
    return forever(scaleTo(0.5, 0.9F), scaleTo(0.5, 1.0F));
}

// Half a second to a second and a half, from the C library's generator.
Seconds randomSpan() {
    // A draw of 0 gives 0.5, one of 2 to the power of 30 gives 1, and the largest stays just under
    // 1.5.
    return rng::rand() * 0x1p-31 + 0.5;
}

}  // namespace

ScenePtr Bhel_Maker::createScene(Worksheet worksheet) {
    return makeScene<Bhel_Maker>(std::move(worksheet));
}

Bhel_Maker::Bhel_Maker(Worksheet worksheet)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "Bhel_Maker").slideGuideIn(660).z(50).hideCharacter()),
      mixture_(add<Sprite>("Mixes_Bhel_1.png")),
      dropZone_(add<Sprite>("close_Dummy.png")) {
    audio::play("let\u2019s make a bhel.ogg");
    addBackground();
    addCharacter();
    add<Sprite>("Soating_4_Frame_sandwitch.png").at(frame::centre).z(0);
    add<Sprite>("Main_dish.png").at({487, 233}).z(0);
    addItems();
    // Needs addItems to have run, since item(1) is the bowl the hand starts from.
    hand_ = &add<HintHand>().at(item(1).position()).z(50).opacity(0);
    const Vec2 bowl = item(1).position();
    // The hand goes back to the bowl while it is faded out, so the jump is not seen. The first
    // move then has no distance to cover and acts as a rest of 1.5 seconds.
    hand_->run(forever(fadeIn(0.1), moveTo(1.5, bowl), moveTo(1.5, {498, 253}), fadeOut(0.1), place(bowl)));
    after(1.5, &Bhel_Maker::sayInstruction);
    listen({.began = member(&Bhel_Maker::pickUp),
            .moved = member(&Bhel_Maker::drag),
            .ended = member(&Bhel_Maker::letGo)});
    hud_.allInput(false);  // until the character has walked in
}

void Bhel_Maker::addBackground() {
    add<Sprite>("04_Shadow_Matching_Sent.png").at(frame::centre).z(0);
    add<Sprite>("car_rep_step1_cloud1.png")
        .at({-200, 666})
        .scale(0.5)
        .z(0)
        .run(forever(moveBy(15, {1300, 0}), place({-200, 716})));
    for (const Vec2 start : {Vec2{1198, 661}, Vec2{1202, 622}, Vec2{1156, 641}}) {
        // A negative width mirrors the birds for the flight back, so that they face the way they
        // fly. The two flights cancel out and the loop does not drift.
        add<Skeleton>("Birds.json", "Birds.atlas")
            .loop("Fly_EB")
            .at(start)
            .scale(0.1)
            .z(0)
            .run(forever(scaleTo(0, 0.1F, 0.1F), moveBy(12, {-1300, 0}), scaleTo(0, -0.1F, 0.1F),
                         moveBy(12, {1300, 0})));
    }
    add<Sprite>("04_Shadow_Matching_Full_River.png")
        .at({512, 533})
        .z(0)
        .drawWithinHalfAPixel()  // it swells by a few units in eight seconds
        .run(forever(scaleTo(8, 1.1F).eased(ease::backInOut), scaleTo(8, 1.05F)));
    Sprite& river = add<Sprite>("04_Shadow_Matching_River.png").at({512, 506}).z(0);
    river.run(forever(delay(2), moveBy(1, {0, 30}), delay(1), moveBy(1, {0, -30})));
    // Runs alongside the action above on the same sprite. Each round first sets the opacity back
    // to 255; without that the river would stay invisible after its first fade.
    river.run(forever(fadeTo(0, 255), together(moveBy(1, {0, -5}), scaleTo(1, 0.7F), fadeTo(1, 0)),
                      together(moveBy(1, {0, 5}), scaleTo(1, 0.7F, 0.4F), fadeTo(1, 0))));
    add<Sprite>("04_Shadow_Matching_Tample.png").at({865, 507}).z(0);
    add<Sprite>("04_Shadow_Matching_Tree_2.png").at({1002, 566}).z(0);
    struct Leaf {
        int number;
        Vec2 at;
        // A corner of the picture, about which the leaf swings instead of its middle.
        Vec2 anchor;
        Seconds before;
        float degrees;
        Seconds after;
    };
    for (const Leaf& leaf : {Leaf{6, {901, 683}, {1, 0}, 1, -5, 1}, Leaf{5, {898, 708}, {1, 1}, 2, -5, 1},
                             Leaf{1, {898, 684}, {1, 1}, 1, -5, 2}, Leaf{4, {898, 678}, {0, 0}, 1, 5, 2},
                             Leaf{3, {898, 702}, {0, 1}, 2, 5, 1}, Leaf{2, {898, 688}, {0, 1}, 2, 5, 2}}) {
        // A swing takes 2 seconds besides the pauses, so a round lasts from 4 seconds for leaf 6
        // to 6 for leaf 2, and the leaves do not all move in step.
        add<Sprite>(fmt::format("04_Shadow_Matching_Leaf_{}.png", leaf.number))
            .anchor(leaf.anchor)
            .at(leaf.at)
            .z(0)
            .drawWithinHalfAPixel()
            .run(forever(delay(leaf.before), rotateTo(1, leaf.degrees), rotateTo(1, 0), delay(leaf.after)));
    }
    add<Sprite>("04_Shadow_Matching_Wood.png").at({934, 537}).z(0);
}

void Bhel_Maker::addCharacter() {
    character_ = &add<Skeleton>(chosenCharacter());
    character_->setupPose().at({-285, 50}).clearTracks().loop("Side_Walk_2").scale(0.8F).z(0).timeScale(0.7F);
    // The constructor closes input, and this run opens it after the walk of 8 seconds, so
    // openAllInput has to stay behind the move.
    character_->run(
        moveTo(8.0, {485, 50}), [this] { idleRaisedBrows(); }, hud_.member(&StarCount::openAllInput));
}

void Bhel_Maker::addItems() {
    // Sized first, because the spoon and the containers are stored by index and not in order.
    items_.resize(11);
    Sprite& spoonItem = add<Sprite>("Spoon_Use_Shdow.png").at(spoonHome).z(0);
    items_[spoon - 1] = &spoonItem;
    for (std::size_t index = 0; index < dishLayers.size(); ++index) {
        dishLayers_.push_back(
            &add<Sprite>(dishLayers[index].picture).at(dishLayers[index].at).z(2).opacity(0));
        // The layer's opacity so far, raised by fillStep as pieces land.
        dishFill_.push_back(0);
    }
    mixture_.at({488, 235}).z(2).opacity(250).hide();
    // Stays hidden: drag asks only for its box, to tell when an item has reached the dish.
    dropZone_.at({482, 313}).z(-1).hide();
    // The order of adding is not the order of play, which rests on the number each container is
    // stored under.
    for (int number : {1, 2, 10, 3, 5, 7, 8, 4, 6, 9}) {
        const Ingredient& it = ingredient(number);
        Sprite& container = add<Sprite>(it.picture).at(it.home).z(it.z).flipX(it.mirrored);
        for (const char* content : it.contents) container.add<Sprite>(content).at(container.size().centre());
        items_[static_cast<std::size_t>(number - 1)] = &container;
    }
    item(1).run(pulse());
    stream_ = &add<Sprite>("Tometo_Saup_1.png").at({441, 276}).z(2).flipX(true).hide();
}

void Bhel_Maker::sayInstruction() {
    audio::play("let\u2019s make a bhel.ogg");
}

void Bhel_Maker::pickUp(const Touch& touch) {
    // turn_ is 0 once the stirring is over, and testing it first keeps item from being asked for
    // number 0.
    if (drag_.held() || turn_ == 0 || !item(turn_).covers(touch.point)) return;
    Sprite& held = item(turn_);
    playTapSound();
    if (turn_ == 1) hand_->dismiss();
    held.stopActions();
    // The pulse may have been stopped at any size between 0.9 and 1.
    held.scale(1);
    activeItem_ = turn_;
    // The spoon is stirred from its middle.
    drag_.pickUp(held, touch, turn_ == spoon ? Grip::centred : Grip::whereTouched);
    if (turn_ == spoon) held.picture("Spoon_Use.png").run(rotateTo(0.2, -90));
}

// The item goes in the moment its box meets the dish, while the finger is still down.
void Bhel_Maker::drag(const Touch& touch) {
    if (!drag_.held() || activeItem_ == 0) return;
    Sprite& held = item(activeItem_);
    drag_.follow(touch);
    if (!held.frameBox().meets(dropZone_.frameBox())) return;
    // Input closes and the drag ends with the finger still down, so later moves are ignored and
    // letGo finds nothing to send home.
    hud_.allInput(false);
    drag_.release();
    if (activeItem_ == spoon) return stir();
    drop(activeItem_);
}

void Bhel_Maker::drop(int number) {
    const Ingredient& it = ingredient(number);
    if (it.kind == Kind::pieces) activeItem_ = 0;
    // Nothing pours until the half second of moving and tilting is over. The callback carries
    // number itself, since activeItem_ is already 0 for pieces by then.
    item(number).run(together(moveTo(0.5, it.pourAt), rotateTo(0.5, it.pourAngle)), [this, number] {
        if (ingredient(number).kind == Kind::pieces) return showerPieces(number);
        pourFrom(number);
    });
}

void Bhel_Maker::letGo(const Touch&) {
    if (!drag_.release()) return;
    hud_.allInput(false);
    // The way home takes the same 0.2 seconds, so an item cannot be caught while it slides back.
    hud_.after(0.2, &StarCount::openAllInput);
    Sprite& held = item(activeItem_);
    // Has to be tested before the last line, as the spoon has no entry in ingredients and
    // ingredient() would throw.
    if (activeItem_ == spoon) {
        held.picture("Spoon_Use_Shdow.png").z(2).run(together(moveTo(0.2, spoonHome), rotateTo(0.2, 0)));
        return;
    }
    held.z(activeItem_ == 9 ? 3 : 2).run(moveTo(0.2, ingredient(activeItem_).home));
}

void Bhel_Maker::showerPieces(int number) {
    const Ingredient& it = ingredient(number);
    if (it.openBox) item(number).picture(it.openBox);
    for (int count = 0; count < piecesEach; ++count) {
        // The pattern comes from the table at run time, so fmt::runtime is needed to get past the
        // compile-time check of format strings.
        const std::string picture =
            it.firstPicture == 0
                ? it.piece
                : fmt::format(fmt::runtime(it.piece), randomInt(it.firstPicture, it.lastPicture));
        Sprite& piece = add<Sprite>(picture)
                            .at({358, static_cast<float>(randomInt(it.lowestY, it.highestY))})
                            .z(it.pieceZ);
        // Keeps the piece out of sight until its wait is over and it takes on firstScale.
        piece.scale(0);
        const Seconds flight = randomSpan();
        // Ranges from 0.5 to 1.05; a draw half way up gives 0.5 + 0.275 = 0.775.
        const float size = 0.5F + static_cast<float>(rng::rand()) / (largestDraw / 0.55F);
        const Seconds wait = randomSpan();
        const float angle = static_cast<float>(randomInt(600, 720));
        const float sideways = static_cast<float>(randomInt(80, 200));
        const float fall = static_cast<float>(randomInt(40, 80));
        const float height = static_cast<float>(randomInt(10, 15));
        // Wait and flight are each under 1.5 seconds, so all the pieces are down within 3. One
        // that starts at {358, 300} with sideways 120 and fall 60 lands at {478, 240}, near the
        // dish's centre. fillStep comes before removeSelf, so that the landing is counted before
        // the piece goes.
        piece.run(
            delay(wait), scaleTo(0, it.firstScale),
            together(scaleTo(flight, size), rotateTo(flight, angle),
                     jumpBy(flight, {sideways, -fall}, height, 1)),
            [this, number] { fillStep(number); }, removeSelf());
    }
}

// Called once for each piece that lands. The tenth brings the layer to 50 and the bowl's content
// down to 205; the fiftieth reaches 250, where both jump the rest of the way, to 255 and 0, and
// the turn ends.
void Bhel_Maker::fillStep(int number) {
    const Ingredient& it = ingredient(number);
    Sprite& layer = dishLayer(number);
    int& fill = dishFill_.at(static_cast<std::size_t>(number - 1));
    fill += fillStepSize;
    layer.opacity(fill);
    Node* emptied =
        it.emptied >= 0 ? item(number).children().at(static_cast<std::size_t>(it.emptied)) : nullptr;
    if (emptied) emptied->opacity(255 - fill);
    if (fill < 250) return;
    if (emptied) emptied->opacity(0);
    fill = 255;
    layer.opacity(fill);
    endStep(number, false);
}

// One stream sprite serves all the sauces, so its frames are set anew for each pour. The layer's
// fade is the clock: after a delay of 0.2 seconds and 1 second of fading, pouredFrom stops the
// stream, whose loop would not end by itself.
void Bhel_Maker::pourFrom(int number) {
    const Ingredient& it = ingredient(number);
    stream_->show();
    stream_->stopActions();
    item(number).picture(it.pouring);
    stream_->run(forever(animate({it.stream[0], it.stream[1]}, 0.1)));
    dishLayer(number).run(delay(0.2), fadeTo(1.0, 255), [this, number] { pouredFrom(number); });
}

void Bhel_Maker::pouredFrom(int number) {
    praiseAnswer();
    item(number).picture(ingredient(number).empty);
    stream_->stopActions();
    stream_->hide();
    endStep(number, true);
}

// praised is true for a sauce, which pouredFrom has praised already; without it the praise would
// come twice.
void Bhel_Maker::endStep(int number, bool praised) {
    const Ingredient& it = ingredient(number);
    Sprite& container = item(number);
    container.run(together(moveTo(0.5, it.home), rotateTo(0.5, 0)), hud_.member(&StarCount::openAllInput),
                  [this] { clapThenIdle(); });
    if (it.openBox) container.picture(it.picture);
    if (!praised) praiseAnswer();
    container.z(it.zAfter);
    // The next item starts to pulse at once but cannot be picked up until this container is home,
    // half a second later, and input opens.
    giveTurn(number + 1);
}

// After ingredient 10 the number is 11, the last place in items_, which belongs to the spoon.
void Bhel_Maker::giveTurn(int number) {
    turn_ = number;
    item(number).run(pulse());
}

void Bhel_Maker::stir() {
    Sprite& spoonItem = item(spoon);
    // Above the dish at 0 and below the layers and the mixture at 2, so the spoon seems to stand
    // in the food.
    spoonItem.z(1);
    std::vector<Action> steps{moveTo(0.2, {480, 307})};
    // Each pass takes 1.5 seconds and ends with one mixNextStep; with 0.2 seconds before and
    // after, the stir lasts 7.9.
    for (int pass = 0; pass < 5; ++pass) {
        steps.push_back(together(rotateTo(0.5, -110), moveTo(0.5, {402, 306})));
        steps.push_back(together(rotateTo(0.5, -90), moveTo(0.5, {480, 307})));
        steps.push_back(together(rotateTo(0.5, -70), moveTo(0.5, {580, 306})));
        steps.push_back([this] { mixNextStep(); });
    }
    steps.push_back(together(moveTo(0.2, spoonHome), rotateTo(0.2, 0)));
    steps.push_back([this] {
        hud_.allInput(true);
        // Input is open again, and 0 keeps the spoon from being taken for a second stir.
        turn_ = 0;
        praiseAnswer();
        showDone();
    });
    spoonItem.run(sequence(std::move(steps)));
}

void Bhel_Maker::mixNextStep() {
    // The first pass swaps the separate layers for the single mixture, the next three change its
    // picture, and the fifth changes nothing.
    switch (++mixStep_) {
        case 1:
            for (Sprite* layer : dishLayers_) layer->hide();
            mixture_.show();
            break;
        case 2:
        case 4: mixture_.picture("Mixes_Bhel_2.png"); break;
        case 3: mixture_.picture("Mixes_Bhel_3.png"); break;
        default: break;
    }
}

void Bhel_Maker::showDone() {
    every(3.0, &Bhel_Maker::randomIdle);
    praiseAnswer();
    character_->clearTracks().play("Tap_11_Clap");
    hud_.finish(0);
}

void Bhel_Maker::idleRaisedBrows() {
    character_->loop("Idle_EB");
    every(3.0, &Bhel_Maker::randomIdle);
}

void Bhel_Maker::randomIdle() {
    playIdleGesture(*character_, GestureSet::bhelMaker);
}

void Bhel_Maker::clapThenIdle() {
    character_->play("Tap_11_Clap");
    every(3.0, &Bhel_Maker::randomIdle);
}

}  // namespace zuvo
