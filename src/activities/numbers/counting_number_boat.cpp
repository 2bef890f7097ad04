/*
 * Runs a level in which the child counts the boat's passengers and drags one of five number tiles
 * onto the boat's panel. The constructor builds the scene and sets off a timed opening: boat and
 * tiles come in, the character lands on deck, then voice and hand explain. After that each drop on
 * the panel shows its number there and hands the value to sailBoat, which closes input and turns
 * the boat. A wrong number tilts it and input opens again; the right one levels it and leads to
 * praise and departure.
 */
#include "activities/numbers/counting_number_boat.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "activities/common/hint_hand.h"
#include "app/hud/activity_character.h"
#include "app/hud/activity_feedback.h"
#include "app/shared_state/characters.h"
#include "app/shared_state/sound.h"
#include "app/worksheet_unavailable.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

constexpr Vec2 offStage{-200, 80};
constexpr Vec2 panelPlace{810, 442};
// Measured in the boat's frame, like panelPlace. The hint uses it as a place on the screen too,
// which fits once the boat lies at {0, 0}.
constexpr Vec2 panelNumberPlace{810, 432};
constexpr float lift = 40;

std::string numberPicture(int number) {
    return fmt::format("Number_{}.png", number);
}

Action hop(Vec2 to) {
    return jumpTo(0.5, to, 30, 1);
}

// From its waiting place the piece hops along the row to its own home.
Action hopIn(std::size_t slot, const std::array<Vec2, 5>& homes) {
    // The tile with the longest way leaves first, and all arrive together after 3 seconds: slot 4
    // waits 0.5 and makes five hops of 0.5, slot 0 waits 2.5 and makes one.
    std::vector<Action> steps{delay(0.5f * static_cast<float>(5 - slot))};
    for (std::size_t k = 0; k <= slot; ++k) steps.push_back(hop(homes[k]));
    return sequence(std::move(steps));
}

// And at the end along the rest of the row and away.
Action hopOut(std::size_t slot, const std::array<Vec2, 5>& homes) {
    // Again the last slot leads, so the row empties from the right: slot 4 is gone after 1 second,
    // slot 0 after 5.
    std::vector<Action> steps{delay(0.5f * static_cast<float>(5 - slot))};
    for (std::size_t k = slot + 1; k < homes.size(); ++k) steps.push_back(hop(homes[k]));
    steps.push_back(hop({1200, 80}));
    steps.push_back(place(offStage));
    return sequence(std::move(steps));
}

}  // namespace

ScenePtr counting_number_boat::createScene(int index, Worksheet worksheet) {
    const BoatLevel* level = boatLevel(index);
    // Levels outside 1 to 20 have no entry, and the error is raised before a scene is made.
    if (!level) throw WorksheetUnavailable(fmt::format("the boat has no level {}", index));
    return makeScene<counting_number_boat>(std::move(worksheet), *level);
}

counting_number_boat::counting_number_boat(Worksheet worksheet, const BoatLevel& level)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "counting_number_boat")
               .slideGuideIn(670)
               .z(1000)
               .hideCharacter()),
      rule_(BalanceCount::ofBoat(level.count)),
      drag_(100, {0, lift}) {
    add<Sprite>("Counting_2_background.jpg").at(frame::centre).z(1);
    addSky();
    addBoat(level);
    addTiles();
    listen({.began = member(&counting_number_boat::pickUp),
            .moved = [this](const Touch& touch) { drag_.follow(touch); },
            .ended = member(&counting_number_boat::drop)});
    // Input stays closed until the timer in slidePanelIn opens it, when the tiles have reached
    // their homes.
    hud_.allInput(false);
    // A child of the boat, so it moves and tilts with the panel; boat_ must exist by now.
    sparkle_ = &boat_->add<Particles>("toolComplete.plist").at(panelNumberPlace).z(20).stop();
    slidePanelIn();
    flyIn();
    hand_ = &add<HintHand>().z(500).hide();
    fallingStars_ = &add<Particles>("fallingstar.plist").at(frame::centre).z(50).stop();
    // Six seconds is when the boat reaches its berth. A number picked up earlier cancels the hint.
    after(6.0, &counting_number_boat::hint);
    after(2.0, &counting_number_boat::sayInstruction);
}

void counting_number_boat::addSky() {
    // The third value is where later rounds begin: the first cloud starts once at -136, then
    // returns to -100 each time.
    for (const auto& [start, time, back] :
         {std::tuple{Vec2{-136, 700}, 20.f, -100.f}, std::tuple{Vec2{-336, 680}, 25.f, -150.f},
          std::tuple{Vec2{-636, 650}, 30.f, -50.f}}) {
        add<Sprite>("car_rep_step1_cloud1.png")
            .at(start)
            .z(2)
            .run(forever(moveTo(time, {1500, start.y}), place({back, start.y})));
    }
    const std::array<Vec2, 3> starts{{{1174, 700}, {1224, 675}, {1274, 720}}};
    for (std::size_t bird = 0; bird < starts.size(); ++bird) {
        // Dividing by the largest 32-bit number gives 0 to 1, so a bird's scale lies between 0.1
        // and 0.2.
        const float scale = 0.1f + 0.1f * static_cast<float>(rng::arc4random()) / 4294967295.f;
        const Seconds wait = static_cast<float>(randomInt(0, 2));
        const Seconds time = static_cast<float>(randomInt(8, 14));
        // Even the shortest flight from the rightmost start leaves the screen: 1274 - 1350 = -76.
        const float distance = static_cast<float>(randomInt(-1500, -1350));
        // Drawn once for each bird, like its wait and time, so its later rounds are all alike,
        // though they may begin at another bird's start.
        const Vec2 back = starts[randomInt(0, 2)];
        add<Skeleton>("Birds.json", "Birds.atlas")
            .at(starts[bird])
            .scale(scale)
            .z(2)
            .loop(bird == 1 ? "Fly_EB" : "Fly")
            .run(forever(delay(wait), moveBy(time, {distance, 0}), place(back)));
    }
}

void counting_number_boat::addBoat(const BoatLevel& level) {
    boat_ = &add<Layer>().at({-1000, 0}).z(4);  // which turns about its middle
    // It rocks by a twelfth of a unit a frame.
    boat_->drawOnWholeUnits().run(
        forever(moveBy(1, {-5, 0}), moveBy(1, {0, 5}), moveBy(1, {5, 0}), moveBy(1, {0, -5})));
    // The rear of the boat is at 1 and its front at 4; panel, passengers and character go between
    // them at 2 and so appear to be inside.
    boat_->add<Sprite>("Counting_2_Boat_Behind.png").at({511, 314}).z(1);
    boat_->add<Sprite>("Counting_2_Boat_up_2.png").at({511, 316}).z(4);
    panel_ = &boat_->add<Sprite>("bg_Number_Panal.png").at(panelPlace).z(2);
    panelNumber_ =
        &boat_->add<Sprite>(numberPicture(level.count)).at(panelNumberPlace).scale(0.3f).z(2).hide();
    for (const Vec2 place : passengerPlaces(level.count)) {
        passengers_.push_back(&boat_->add<Sprite>(level.picture).at(place).scale(level.scale).z(2));
    }
}

void counting_number_boat::addTiles() {
    // The count is among the values just once, so a single tile is right.
    const std::array<int, 5> values = rule_.options();
    for (std::size_t slot = 0; slot < tiles_.size(); ++slot) {
        // Button and number are separate nodes: the number is dragged away while its button stays
        // in the row.
        tiles_[slot].button = &add<Sprite>("boat_Button.png").at(offStage).scale(1.1f).z(4);
        tiles_[slot].number = &add<Sprite>(numberPicture(values[slot])).at(offStage).scale(0.3f).z(5);
        tiles_[slot].value = values[slot];
    }
}

// Touches come on at 3.5 s, when the boat is still on its way to its berth at 6 s: it comes in quickly and
// glides the last stretch, so that every passenger can be counted by then.
void counting_number_boat::slidePanelIn() {
    boat_->run(moveTo(6, {0, 0}).eased(ease::exponentialOut));
    for (std::size_t slot = 0; slot < tiles_.size(); ++slot) {
        tiles_[slot].button->run(hopIn(slot, buttonHomes));
        tiles_[slot].number->run(hopIn(slot, tileHomes));
    }
    hud_.after(3.5, &StarCount::openAllInput);
}

void counting_number_boat::flyIn() {
    character_ = &boat_->add<Skeleton>(chosenCharacter()).scale(0.5).z(2).at({-10, 430});
    character_->loop("Side_Fly");
    character_->run(moveTo(2, {420, 430}), member(&counting_number_boat::jumpIn));
}

void counting_number_boat::jumpIn() {
    // Moves it sideways at once, so that the jump that follows is straight down to the deck.
    character_->at({638, character_->position().y});
    character_->run(together(moveTo(1, {638, 217}), scaleTo(1, 0.55f)));
    character_->clearTracks();
    character_->play("Idle_Land");
    // Leaves the landing of 1 second time to finish.
    after(1.3, &counting_number_boat::lookAround);
}

void counting_number_boat::lookAround() {
    character_->clearTracks();
    character_->play("All_Around").then("Idle");
    idleInterval_ = static_cast<float>(randomInt(4, 5));
    every(idleInterval_, &counting_number_boat::randomIdle);
}

void counting_number_boat::randomIdle() {
    playIdleGesture(*character_, IdleGestures::withoutWave);
}

void counting_number_boat::gesture(const char* name, const char* then) {
    character_->clearTracks();
    character_->play(name).thenLoop(then);
}

// From the last number to the panel, until a number is first picked up.
void counting_number_boat::hint() {
    // The hand fades in at the tile, glides to the panel, fades out and returns unseen, a round of
    // 2.6 seconds.
    hand_->at({904, 78}).opacity(0).show();
    hand_->run(forever(delay(0.2), fadeTo(0.2, 255), moveTo(1, panelNumberPlace), fadeTo(0.2, 0),
                       moveTo(1, {904, 78})));
}

void counting_number_boat::sayInstruction() {
    audio::play("Count the number of object and balance the boat.ogg");
}

void counting_number_boat::pickUp(const Touch& touch) {
    if (drag_.held()) return;
    for (const Tile& tile : tiles_) {
        // The right number is hidden once it has been placed, and is skipped here.
        if (!tile.number->visible() || !tile.number->box().contains(touch.point)) continue;
        playTapSound();
        drag_.pickUp(*tile.number, touch);
        hand_->stopActions();
        hand_->z(-1000);
        // Stopping the actions ends a hint that is running; this also drops one that is still to
        // come.
        cancel(&counting_number_boat::hint);
        return;
    }
}

void counting_number_boat::drop(const Touch&) {
    const auto dropped = drag_.release();
    if (!dropped) return;
    // The search finds a tile because pickUp gives the drag only the tiles' numbers.
    const auto slot = static_cast<std::size_t>(
        std::ranges::find_if(tiles_, [&](const Tile& each) { return each.number == &dropped->node; }) -
        tiles_.begin());
    Sprite& number = *tiles_[slot].number;
    number.z(dropped->homeZ);
    // The panel's place in the boat, whatever the boat's drift and tilt just now.
    if (!number.box().meets(panel_->box())) return void(number.at(tileHomes[slot]));

    const int value = tiles_[slot].value;
    // A wrong number is shown as well, so the child sees what tilts the boat; the next drop
    // replaces it.
    panelNumber_->picture(numberPicture(value)).show();
    if (value == rule_.count) {
        number.hide();
        praiseAnswer();
        sparkle_->restart();
    } else {
        number.at(tileHomes[slot]);
        hud_.wrongAnswer();
        sadGesture();
    }
    sailBoat(value);
}

void counting_number_boat::sailBoat(int value) {
    hud_.allInput(false);
    if (value == rule_.count) {
        happyGesture();
        // The turn is to an absolute angle, so it levels the boat from whatever tilt a wrong
        // number left. The praise comes after 1.5 seconds, well before the departure at 4.
        boat_->run(delay(0.5), rotateTo(1, 0), member(&counting_number_boat::praiseTheEnd));
        after(4.0, &counting_number_boat::sailAway);
        audio::play(fmt::format("{}.ogg", rule_.count));
        return hud_.finish(8.0);  // when the boat has sailed away
    }
    // With a count of 7, a 9 gives 9 - 7 + 3 = 5 and a 4 gives 4 - 7 - 3 = -6. Input opens only
    // when the turn is done, so no second answer cuts into it.
    boat_->run(rotateTo(1, static_cast<float>(rule_.tiltFor(value))), hud_.member(&StarCount::openAllInput));
}

void counting_number_boat::sailAway() {
    hud_.allInputThroughFinale();
    boat_->run(delay(0.5), moveTo(4, {2024, 0}), place({-1000, 80}));
    for (std::size_t slot = 0; slot < tiles_.size(); ++slot) {
        tiles_[slot].button->run(hopOut(slot, buttonHomes));
        tiles_[slot].number->run(hopOut(slot, tileHomes));
    }
}

void counting_number_boat::happyGesture() {
    // An idle gesture would otherwise break into the clap or jump. It is not started again here,
    // as the level is over.
    cancel(&counting_number_boat::randomIdle);
    if (rng::odd()) return gesture("Tap_11_Clap", "Idle_EB");
    gesture("Tap_1_jump", "Idle");
}

void counting_number_boat::sadGesture() {
    cancel(&counting_number_boat::randomIdle);
    if (rng::odd()) {
        gesture("Tap_3_No", "Idle_EB");
    } else {
        gesture("Tap_4_Angry", "Idle");
    }
    // The idle gestures were cancelled above and begin again at a newly drawn interval, since the
    // child goes on trying.
    every(static_cast<float>(randomInt(5, 6)), &counting_number_boat::randomIdle);
}

void counting_number_boat::praiseTheEnd() {
    audio::play("Well_Done.ogg");
    fallingStars_->at(frame::centre).restart();
}

}  // namespace zuvo
