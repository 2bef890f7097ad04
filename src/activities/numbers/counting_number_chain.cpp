/*
 * Builds a counting scene from a plist entry and checks a two-digit answer that the child drags
 * together. createScene reads the entry under the key; the constructor lays out the pictures, the
 * answer slots and the row of digits, then hands touches to pickOrCheck, the drag and drop. A drop
 * writes the digit into a slot through fill, and OK leads to check only while both slots are
 * filled. The slots and their filled flags are the state that joins these steps.
 */
#include "activities/numbers/counting_number_chain.h"

#include <fmt/core.h>

#include <algorithm>

#include "activities/common/activity_data.h"
#include "activities/common/hint_hand.h"
#include "activities/numbers/text_on_face.h"
#include "app/hud/activity_feedback.h"
#include "app/shared_state/sound.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"

namespace zuvo {
namespace {

constexpr int mostPlaces = 200;
constexpr int firstLargePanel = 64;  // the key's number from which the pictures need the larger panel
constexpr float liftAboveFinger = 40;
constexpr float rowY = 50.55f;
constexpr float digitY = 40.55f;
constexpr std::array<float, 10> rowX{54.75f,  156.59f, 257.42f, 359.25f, 463.08f,
                                     563.92f, 666.75f, 767.58f, 868.41f, 969.25f};
constexpr Colour brown{118, 53, 11};
constexpr const char* font = "cars.ttf";
// Each text stays inside its tile, and the row's digits above the frame's bottom edge.
constexpr float digitSize = 54;
constexpr float slotLetterSize = 38;
constexpr float okSize = 44;

// "Game_64" gives 64. A key without the prefix, or with no readable number after it, gives 0 and
// so the smaller panel.
int keyNumber(const ActivityKey& key) {
    const std::string_view text = key;
    if (!text.starts_with("Game_")) return 0;
    try {
        return std::stoi(std::string(text.substr(5)));
    } catch (const std::exception&) {
        return 0;
    }
}

ChainEntry readEntry(const ActivityData& data, const ActivityKey& key) {
    ChainEntry entry;
    // The answer has one tens and one ones slot, so 99 is the highest count that can be entered.
    entry.count = data["max_image"].integerWithin(0, 99);
    entry.picture = data["Imagename"].touchablePicture();
    entry.largest = {data["ScaleSizeX"].visibleSize(), data["ScaleSizeY"].visibleSize()};
    const ActivityData xs = data["PositionX"];
    const ActivityData ys = data["PositionY"];
    const int places = static_cast<int>(xs.size());
    // addPictures takes one place for each picture and relies on this check; places beyond the
    // count are read but stay unused.
    xs.require(places <= mostPlaces && places >= entry.count, "holds too few places, or too many");
    // The plist numbers its places from 1: posx1 and posy1 become places[0].
    for (int n = 1; n <= places; ++n) {
        entry.places.push_back({static_cast<float>(xs[fmt::format("posx{}", n)].integer()),
                                static_cast<float>(ys[fmt::format("posy{}", n)].integer())});
    }
    entry.largePanel = keyNumber(key) >= firstLargePanel;
    return entry;
}

// Compares only the longer side with its limit and never enlarges. A 200 by 100 picture with a
// limit of 100 by 100 gets 100 / 200 = 0.5; one of 80 by 60 keeps scale 1. A square picture goes
// by its height.
float fittingScale(const Node& picture, Size largest) {
    const Size size = picture.size();
    if (size.width <= size.height) return largest.height < size.height ? largest.height / size.height : 1;
    return largest.width < size.width ? largest.width / size.width : 1;
}

}  // namespace

ScenePtr counting_number_chain::createScene(const ActivityKey& key, Worksheet worksheet) {
    const ChainEntry entry = readEntry(ActivityData("counting_chain.plist")[key], key);
    return makeScene<counting_number_chain>(std::move(worksheet), entry);
}

// A count below ten still has a tens digit: 7 is split into 0 and 7, and the child must drop the 0
// as well, since OK needs both slots filled.
counting_number_chain::counting_number_chain(Worksheet worksheet, const ChainEntry& entry)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "counting_number_chain")
               .z(1000)
               .slideGuideIn(670)
               .hideCharacter()),
      tensDigit_(entry.count / 10),
      onesDigit_(entry.count % 10),
      drag_(100, {0, liftAboveFinger}) {
    log::debug("counting chain: the answer is {}{}", tensDigit_, onesDigit_);
    add<Sprite>("Counting_3_background.jpg").at(frame::centre).z(1);
    add<Sprite>("Counting_4_Chain.png").at({571, 511}).z(2);
    // The panel is made first, as the argument, because the pictures become its children.
    addPictures(entry, addPicturePanel(entry.largePanel));
    addAnswerPanel();
    addDigitRow();
    addDecoration();
    hand_ = &add<HintHand>().z(500).hide();
    sparkle_ = &add<Particles>("toolComplete.plist").at({844, 293}).z(20).stop();

    listen({.began = member(&counting_number_chain::pickOrCheck),
            .moved = [this](const Touch& touch) { drag_.follow(touch); },
            .ended = member(&counting_number_chain::drop)});
    hud_.allInput(true);
    sayInstruction(*this, "Count the number of object and complete the answer.ogg", 2.0);
    after(6.0, &counting_number_chain::hint);
}

Node& counting_number_chain::addPicturePanel(bool large) {
    Node& panel = add<Node>().z(2);
    Sprite& back = panel.add<Sprite>("counting_Panal.png").z(2);
    if (large) {
        back.at({302, 395}).scale(1.2f, 1.04f);
    } else {
        back.at({320, 398});
    }
    return panel;
}

void counting_number_chain::addPictures(const ChainEntry& entry, Node& panel) {
    for (int j = 0; j < entry.count; ++j) {
        Sprite& picture = panel.add<Sprite>(entry.picture).at(entry.places[j]).z(2).scale(0);
        pictures_.push_back(&picture);
        // All pictures start to grow together, but each takes 0.01 s longer than the one before,
        // so they reach full size in order: the first after 0.01 s, a 99th after 0.99 s.
        picture.run(scaleTo((j + 1) * 0.01f, fittingScale(picture, entry.largest)).eased(ease::backInOut));
    }
}

void counting_number_chain::addAnswerPanel() {
    Node& panel = add<Node>().z(2);
    panel.add<Sprite>("counting_Panal.png").at({844, 293}).scale(0.48f, 0.43f).z(2);
    panel.add<Sprite>("chain_Button.png").at({794.54f, 326.1f}).scale(0.65f).z(3);
    panel.add<Sprite>("chain_Button.png").at({895.37f, 326.1f}).scale(0.65f).z(3);
    panel.add<Sprite>("chain_Button.png").at({792.54f, 253.22f}).z(3);
    panel.add<Sprite>("chain_Button.png").at({896.37f, 253.22f}).z(3);
    panel.add<Label>("T", font, slotLetterSize).colour(brown).at({793.54f, 325.1f}).z(4);
    panel.add<Label>("O", font, slotLetterSize).colour(brown).at({895.37f, 324.1f}).z(4);
    // Both slot labels start empty and hidden. fill gives them their digit, and drop uses their
    // frame boxes as targets.
    tens_.label = &panel.add<Label>("", font, digitSize).colour(brown).at({790.54f, 248}).z(4).hide();
    ones_.label = &panel.add<Label>("", font, digitSize).colour(brown).at({897.37f, 248}).z(4).hide();
    ok_ = &panel.add<Sprite>("chain_Button.png").at({839, 392}).z(5);
    const Size button = ok_->size();
    ok_->add<Label>("OK", font, okSize).colour(brown).at({button.width / 2, button.height / 2.2f});
}

void counting_number_chain::addDigitRow() {
    for (int i = 0; i < 10; ++i) {
        // Tile 0 arrives after 0.1 s and tile 9 after 1 s. The label waits hidden at its final
        // place until its tile is there, and pickOrCheck passes over hidden digits.
        const Seconds arrival = (i + 1) * 0.1f;
        add<Sprite>("chain_Button.png")
            .at({rowX[i], rowY - 250})
            .z(1)
            .run(moveTo(arrival, {rowX[i], rowY}).eased(ease::sineInOut));
        // The label of digit i must stand at index i, because drop takes the index as the digit's
        // value.
        digits_[i] = &add<Label>(std::to_string(i), font, digitSize)
                          .colour(brown)
                          .at({rowX[i], digitY})
                          .z(2)
                          .hide()
                          .run(delay(arrival), appear());
        writeOnFace(*digits_[i], rowY);
    }
}

void counting_number_chain::addDecoration() {
    for (const float x : {832.f, 582.f, 320.f}) {
        add<Sprite>("Counting_4_Level_Buttons.png").anchor({0.5, 1}).at({x, 732}).z(3);
    }
    add<Sprite>("Counting_4_Level.png").anchor({0.5, 1}).at({581, 758}).z(1);
}

// Until the first digit is picked up, a hand shows the way from the digits to the slots.
void counting_number_chain::hint() {
    hand_->at({850, 78}).opacity(0).show();
    hand_->run(
        forever(delay(0.2), fadeTo(0.2, 255), moveTo(1, {787, 255}), fadeTo(0.2, 0), moveTo(1, {850, 78})));
}

void counting_number_chain::pickOrCheck(const Touch& touch) {
    for (Label* digit : digits_) {
        // The held test sits inside the loop so that, once one digit is picked up, the same touch
        // cannot take another.
        if (drag_.held() || !digit->shown() || !digit->box().contains(touch.point)) continue;
        drag_.pickUp(*digit, touch);
        // Stopping the actions ends a hint that already loops; the cancel below removes one that
        // still waits for its 6 seconds.
        hand_->stopActions();
        hand_->z(-1000);
        cancel(&counting_number_chain::hint);
        playTapSound();
    }
    if (ok_->frameBox().contains(touch.point) && tens_.filled && ones_.filled) check();
}

void counting_number_chain::drop(const Touch&) {
    const auto dropped = drag_.release();
    if (!dropped) return;
    const int digit =
        static_cast<int>(std::ranges::find(digits_, &dropped->node) - digits_.begin());  // the row is 0 to 9
    // Read before returnHome sends the label back to the row. The tens slot is asked first, so a
    // digit that touches both slots lands in the tens.
    const Rect box = dropped->node.box();
    if (box.meets(tens_.label->frameBox())) {
        fill(tens_, digit);
    } else if (box.meets(ones_.label->frameBox())) {
        fill(ones_, digit);
    }
    // The digit goes back to the row after a hit as well as a miss, so one digit can serve both
    // slots, as in 33.
    dropped->returnHome();
}

// A digit that lands while a slot still shrinks from a wrong check stays in sight.
void counting_number_chain::fill(Slot& slot, int digit) {
    slot.label->stopActions();
    slot.label->scale(1).text(std::to_string(digit)).show();
    // A filled slot simply takes the new digit, so the child can change the answer until OK is
    // pressed.
    slot.digit = digit;
    slot.filled = true;
}

void counting_number_chain::check() {
    playTapSound();
    ok_->run(scaleTo(0.5, 0.9), scaleTo(0.5, 1));
    // Cleared before the comparison, so a second tap on OK does nothing. After a wrong answer both
    // digits must be dropped again, even the one that was right.
    tens_.filled = ones_.filled = false;
    // Each digit must be in its own slot: for 27, a 2 in the tens and a 7 in the ones pass, the
    // reverse does not.
    if (tens_.digit == tensDigit_ && ones_.digit == onesDigit_) {
        hud_.finish(2.0);
        sparkle_->restart();
        praiseAnswer();
        return;
    }
    for (Slot* slot : {&tens_, &ones_}) slot->label->run(scaleTo(0.5, 1.1), scaleTo(0.5, 1), disappear());
    hud_.wrongAnswer();
}

}  // namespace zuvo
