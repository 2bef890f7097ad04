/*
 * Hangs all twelve clouds at once in shuffled places and lets the child choose among them. A
 * touch's beginning picks a cloud in select and its end submits it in judge; answers_ then calls
 * walkUnder or refuse. For a right cloud the boy walks beneath it, and on his arrival rainOn lets
 * the item fall. A cloud and its item are separate nodes of the layer, so rainOn has to remove
 * both.
 */
#include "activities/character_worksheets/cloud_worksheet.h"

#include <algorithm>
#include <utility>

#include "activities/common/flying_birds.h"
#include "app/shared_state/sound.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

constexpr Seconds beat = 0.3;  // of a raining cloud's throb, and of its item's

using Slots = std::array<Vec2, CloudEntry::clouds>;

// clang-format off
constexpr Slots slots{{{84, 535},  {241, 577}, {414, 581}, {584, 581}, {755, 574}, {935, 578},
                       {868, 694}, {652, 475}, {842, 485}, {484, 480}, {320, 480}, {171, 453}}};
// clang-format on

constexpr std::array<Colour, 6> letterTints{
    {{223, 57, 21}, {33, 109, 17}, {99, 101, 209}, {143, 51, 211}, {15, 116, 113}, {202, 9, 38}}};

Slots shuffledSlots() {
    rng::reseedFromClock();
    Slots shuffled = slots;
    // Swaps each place with one at or after it, so no place is lost or used twice.
    for (std::size_t first = 0; first + 1 < shuffled.size(); ++first) {
        const std::size_t left = shuffled.size() - first;
        // Maps a draw to an index from 0 to left - 1. With left = 12 the divisor is 178956970 + 1,
        // and a draw of INT32_MAX gives 11; without the + 1 it would give 12, past the end.
        std::swap(shuffled.at(first), shuffled.at(first + rng::rand() / (INT32_MAX / left + 1)));
    }
    return shuffled;
}

Action fallTo(float x, ItemKind kind) {
    // A word throbs around full size and shrinks to 0.65 as it falls; a picture, shown near 0.2,
    // shrinks to 0.1. The length does not depend on x, and walkUnder builds this action for its
    // length alone.
    const bool word = kind == ItemKind::word;
    return sequence(word ? throb(1.1, 1, beat) : throb(0.22, 0.2, beat),
                    together(moveTo(1.0, {x, 235}), rotateBy(1.0, 360), scaleTo(1.0, word ? 0.65 : 0.1)),
                    delay(word ? 0.1 : 0.3), scaleTo(0.2, 0));
}

const std::string cloudPicture = "Truck_Cloude.png";
constexpr float cloudScale = 1.2F;

}  // namespace

Cloud::Cloud(int dataTag, Node& carried)
    : Sprite(cloudPicture), item(carried), right_(dataTag == CloudEntry::rightTag) {
    tag(dataTag);
}

void Cloud::rest() {
    // select passes over a resting cloud, so the same cloud cannot be chosen again for two
    // seconds.
    resting_ = true;
    opacity(254).run(delay(2.0), fadeTo(0, 255), [this] { resting_ = false; });
}

ScenePtr cloud_worksheet::createScene(const ActivityKey& key, Worksheet worksheet) {
    const KeyPrefixVariant variant(key);
    const ActivityData data = ActivityData("cloude_data.plist")[key];
    touchablePicture(cloudPicture, cloudScale);
    return makeScene<cloud_worksheet>(std::move(worksheet), variant, readCloudEntry(data, variant));
}

cloud_worksheet::cloud_worksheet(Worksheet worksheet, KeyPrefixVariant variant, CloudEntry entry)
    : variant_(variant),
      entry_(std::move(entry)),
      worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "cloud_worksheet").z(1000).slideGuideIn(670).hideCharacter()),
      answers_(add<PassingItems>(hud_, worksheet_,
                                 PassingItems::Description{
                                     .goal = CloudEntry::goal,
                                     .right = [this](Node& cloud, Vec2) { return walkUnder(cloud); },
                                     .wrong = [this](Node& cloud, Vec2) { return refuse(cloud); },
                                     .wrongSound = WrongSound::anyOfFour,
                                     .atGoal = member(&cloud_worksheet::celebrate),
                                 })),
      rain_(add<Particles>("Rain_Particale.plist").at({735, 600}).z(10).stop()),
      burst_(add<Particles>("toolComplete.plist").at({265, 420}).z(200).stop()) {
    add<Sprite>("Cloude_background.jpg").at(frame::centre);
    add<FlyingBirds>(std::array<Vec2, 3>{{{1174, 610}, {1224, 645}, {1274, 680}}}).z(2);
    addClouds();
    boy_ = &add<WalkingBoy>().at({150, -25}).scale(0.5).z(5);
    if (variant_.phonics) {
        add<HintVoice>(worksheet_, entry_.hintSound, 10.0);
    } else {
        addBoard();
    }

    listen({.began = member(&cloud_worksheet::select), .ended = member(&cloud_worksheet::judge)});
    sayInstruction(*this, "can you find right answer.ogg");
}

void cloud_worksheet::addClouds() {
    for (const Vec2 slot : shuffledSlots()) {
        // clouds_.size() is the number of clouds made so far and so the next item's index: the
        // items keep their order and only the places are shuffled.
        const Item& item = entry_.items.at(clouds_.size());
        Cloud& cloud = add<Cloud>(item.tag, addCargo(item, slot));
        clouds_.push_back(&cloud);
        answers_.carry(cloud, cloud.right());

        // Counted after the push, so the waits run from 0.05 s to 0.6 s. The item gets the same
        // wait as its cloud, and the two appear together.
        const Seconds wait = 0.05 * static_cast<double>(clouds_.size());
        growIn(cloud.at(slot).scale(cloudScale).z(5), wait);
        growIn(cloud.item, wait);
        cloud.run(bobbing(1.2, 1.1));
    }
}

Node& cloud_worksheet::addCargo(const Item& item, Vec2 slot) {
    const auto letter = [this](Label& word) {
        word.colour({136, 16, 254}).align(Align::centre, VerticalAlign::bottom);
        if (variant_.numberName) word.dimensions({120, 0});
    };
    // At z 6 it lies in front of the clouds at 5. It is not the cloud's child, so it can go on
    // falling after the cloud is gone.
    Node& cargo = addItem(*this, entry_.kind, item, {slot, slot - Vec2{0, 10}, letter}).z(6);
    if (variant_.hindi && entry_.kind == ItemKind::picture) cargo.tint(letterTints.at(randomInt(0, 5)));
    return cargo;
}

void cloud_worksheet::addBoard() {
    add<Sprite>("Cloude_bord.png").at({877, 187}).z(4);
    const ItemLook look{{866, 248}, {876, 248}, [](Label& word) {
                            word.outline(colours::black, 5).dimensions({150, 0}).align(Align::centre);
                        }};
    if (entry_.targetAsPicture) addTarget(*this, ItemKind::picture, entry_.target, look).z(4);
    if (entry_.targetAsWord) addTarget(*this, ItemKind::word, entry_.target, look).z(4);
}

void cloud_worksheet::select(const Touch& touch) {
    // Takes the first match in clouds_, which follows the order of the entry. A miss clears
    // selected_, so the touch's end then judges nothing.
    const auto hit = std::ranges::find_if(
        clouds_, [&](const Cloud* cloud) { return cloud->covers(touch.point) && !cloud->resting(); });
    selected_ = hit == clouds_.end() ? nullptr : *hit;
    if (!selected_) return;
    playTapSound();
    selected_->rest();
}

// On the touch's end, of the cloud that its beginning chose.
void cloud_worksheet::judge(const Touch& touch) {
    // selected_ is cleared before the answer, because rainOn later removes a right cloud and
    // nothing may still point to it.
    if (Cloud* cloud = std::exchange(selected_, nullptr)) answers_.answer(*cloud, touch.point);
}

PassingItems::Reply cloud_worksheet::walkUnder(Node& carrier) {
    auto& cloud = static_cast<Cloud&>(carrier);
    const float x = cloud.position().x;
    // Asked before walkTo sets him moving. The answer counts when he arrives, and the reopening
    // waits until the item has fallen too.
    const Seconds walk = boy_->walkTime(x);
    boy_->walkTo(x, [this, &cloud] { rainOn(cloud); });
    return {.reopenAfter = walk + fallTo(x, entry_.kind).duration(), .countAfter = walk};
}

void cloud_worksheet::rainOn(Cloud& cloud) {
    burst_.at(cloud.position()).restart();
    rain_.at(cloud.position() - Vec2{0, 60}).restart();
    audio::play("Rain.ogg");
    audio::play(entry_.rightSound);

    // The cloud leaves the list before it removes itself, or select would test a cloud that no
    // longer exists.
    std::erase(clouds_, &cloud);
    cloud.run(throb(1.2, 1.1, beat), scaleTo(0.3, 0), removeSelf());
    cloud.item.run(fallTo(cloud.position().x, entry_.kind), praiseAnswer, removeSelf());
}

PassingItems::Reply cloud_worksheet::refuse(Node& cloud) {
    static_cast<Cloud&>(cloud).item.run(wobble(5));
    // The pause lasts as long as the boy's sad look, which lookSad returns.
    return {.reopenAfter = boy_->lookSad()};
}

}  // namespace zuvo
