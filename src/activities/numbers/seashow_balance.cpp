/*
 * Runs a counting game on a seesaw: the key sets how many things lie on the left plate, and one of
 * five numbers has to be dragged onto the right one. createScene reads and checks the entry before
 * the scene is made, then the constructor builds the board, things and tiles and starts the
 * timers. A drag runs from pickUp to drop, which either levels the board and finishes or tilts it
 * anew for another try. Two fields link these steps: onPlate_ names the tile whose number hangs on
 * the board, and tilt_ keeps the last angle, which clap needs after a right answer.
 */
#include "activities/numbers/seashow_balance.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "activities/common/activity_data.h"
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

constexpr float tileX = 115;
constexpr float tileStep = 200;
constexpr float tileY = 95;

struct ThingLayout {
    float scale;
    std::vector<Vec2> places;  // on the plate
};

// Pairs each x of a line with the line's shared y, in the order given: {{155, 265}, 210} becomes
// (155, 210) and (265, 210).
std::vector<Vec2> rows(std::initializer_list<std::pair<std::vector<float>, float>> lines) {
    std::vector<Vec2> places;
    for (const auto& [xs, y] : lines) {
        for (const float x : xs) places.push_back({x, y});
    }
    return places;
}

// Each case must list at least `count` places, because addThings indexes them without a check. The
// scale shrinks from 1 for one or two things to 0.35 for 19 and 20. The default case serves 20,
// the one remaining count that readEntry lets through: three rows of six and one of two.
ThingLayout layoutFor(int count) {
    const std::vector<float> six{85, 160, 235, 310, 385, 460};
    const std::vector<float> five{85, 180, 275, 370, 465};
    const std::vector<float> seven{80, 145, 210, 275, 340, 405, 470};
    switch (count) {
        case 1: return {1.0f, {{277, 350}}};
        case 2: return {1.0f, {{188, 345}, {370, 345}}};
        case 3: return {0.65f, {{140, 350}, {281, 350}, {422, 350}}};
        case 4: return {0.65f, {{94, 438}, {215, 262}, {336, 438}, {458, 262}}};
        case 5: return {0.65f, {{120, 483}, {277, 483}, {434, 483}, {198, 218}, {355, 218}}};
        case 6: return {0.65f, rows({{{120, 277, 434}, 495}, {{120, 277, 434}, 208}})};
        case 7: return {0.55f, rows({{{100, 210, 320, 435}, 492}, {{155, 265, 375}, 210}})};
        case 8: return {0.55f, rows({{{125, 225, 325, 425}, 490}, {{125, 225, 325, 425}, 200}})};
        case 9: return {0.45f, rows({{five, 465}, {{133, 228, 323, 418}, 223}})};
        case 10: return {0.45f, rows({{five, 465}, {five, 223}})};
        case 11: return {0.4f, rows({{six, 475}, {{122, 197, 272, 347, 422}, 235}})};
        case 12: return {0.4f, rows({{six, 475}, {six, 235}})};
        case 13: return {0.4f, rows({{seven, 475}, {{114, 179, 244, 309, 374, 439}, 235}})};
        case 14: return {0.4f, rows({{seven, 475}, {seven, 235}})};
        case 15: return {0.4f, rows({{six, 500}, {{197, 272, 347}, 350}, {six, 200}})};
        case 16: return {0.4f, rows({{six, 515}, {{160, 235, 310, 385}, 350}, {six, 185}})};
        case 17: return {0.4f, rows({{six, 515}, {{122, 197, 272, 347, 422}, 350}, {six, 185}})};
        case 18: return {0.4f, rows({{six, 515}, {six, 350}, {six, 185}})};
        case 19: return {0.35f, rows({{six, 570}, {six, 430}, {six, 290}, {{273}, 150}})};
        default: return {0.35f, rows({{six, 570}, {six, 430}, {six, 290}, {{235, 310}, 150}})};
    }
}

SeesawEntry readEntry(const ActivityKey& key) {
    const std::string_view prefix = "Count_";
    // The length is tested first, so key[6] and key[7] exist when they are read. The cast is
    // needed because std::isdigit is undefined for negative char values. Two digits also mean that
    // std::stoi below cannot fail: Count_05 leaves "05", which gives 5, while Count_5 is refused.
    const bool twoDigits = key.size() == prefix.size() + 2 && key.starts_with(prefix) &&
                           std::isdigit(static_cast<unsigned char>(key[6])) &&
                           std::isdigit(static_cast<unsigned char>(key[7]));
    if (!twoDigits) throw WorksheetUnavailable("the seesaw counts by keys such as Count_05, not " + key);
    SeesawEntry entry{.count = std::stoi(key.substr(prefix.size()))};
    const ActivityData data("seaShow.plist");
    // Count_00 and Count_21 pass the digit test, so the range is checked here; layoutFor and the
    // table of twenty pictures rely on it.
    data[key].require(entry.count >= 1 && entry.count <= 20, "counts other than 1 to 20");
    entry.thing = data["Count_05"][0].touchablePicture();
    const ActivityData numbers = data["Numbers"];
    numbers.require(numbers.size() >= entry.numbers.size(), "names fewer than twenty numbers");
    // Index n holds the picture of n + 1, which is why addTiles subtracts one from an option.
    for (std::size_t n = 0; n < entry.numbers.size(); ++n) entry.numbers[n] = numbers[n].touchablePicture();
    return entry;
}

}  // namespace

ScenePtr Seashow_Balance::createScene(const ActivityKey& key, Worksheet worksheet) {
    return makeScene<Seashow_Balance>(std::move(worksheet), readEntry(key));
}

Seashow_Balance::Seashow_Balance(Worksheet worksheet, const SeesawEntry& entry)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "Seashow_Balance").slideGuideIn(670).z(100).hideCharacter()),
      rule_(BalanceCount::of(entry.count)) {
    add<Sprite>("Counting_3_background.jpg").at(frame::centre).z(1);
    addSeesaw();
    addThings(entry);
    addTiles(entry);
    every(3.0, &Seashow_Balance::idleAnimation);
    every(2.5, &Seashow_Balance::randomEffect);
    showHand();
    listen({.began = member(&Seashow_Balance::pickUp),
            .moved = [this](const Touch& touch) { drag_.follow(touch); },
            .ended = member(&Seashow_Balance::drop)});
    hud_.allInput(true);
    // Stays off until the board's opening turn, started in addSeesaw, has ended 3.5 s in.
    hud_.ownListener(false);
    after(2.0, &Seashow_Balance::sayInstruction);
}

void Seashow_Balance::addSeesaw() {
    Node& container = add<Node>().z(1);
    board_ = &container.add<Sprite>("seaShow_board.png").at({512, 370}).z(1);
    tilt_ = BalanceCount::openingTilt;
    // The board hangs level for 2.5 s and turns for 1 s, and the listener opens last, so the first
    // drag meets a plate at rest.
    board_->run(delay(2.5), rotateBy(1.0, tilt_), hud_.member(&StarCount::openOwnListener));
    // The arm belongs to the container and not to the board, so it stays still while the board
    // turns with its plates and the character.
    container.add<Sprite>("seaShow_Behind_Arm.png").at({512, 290}).z(0);
    numberPlate_ = &board_->add<Sprite>("seashow_counting.png").at({770, 127}).scale(0.42f, 0.3f).z(1);
    character_ = &board_->add<Skeleton>(chosenCharacter()).at({455, 7}).scale(0.5).z(5);
    character_->loop("Idle");
    thingPlate_ = &board_->add<Sprite>("seashow_counting.png").at({210, 183}).scale(0.75f, 0.46f).z(0);
}

void Seashow_Balance::addThings(const SeesawEntry& entry) {
    const ThingLayout layout = layoutFor(entry.count);
    for (int i = 0; i < entry.count; ++i) {
        things_.push_back(
            &thingPlate_->add<Sprite>(entry.thing).scale(layout.scale).at(layout.places[i]).z(2));
    }
}

void Seashow_Balance::addTiles(const SeesawEntry& entry) {
    const std::array<int, 5> options = rule_.options();
    const float box = entry.count <= 9 ? 175 : 140;
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        // Tile 2 starts at x 115 + 2 * 200 = 515, below the picture, and sets off after 0.6 s. The
        // last tile lands after 1.2 + 0.5 = 1.7 s, before the board starts to tilt.
        const Vec2 start{tileX + tileStep * static_cast<float>(i), -150};
        const Vec2 home{start.x, tileY};
        Tile& tile = tiles_[i];
        tile.value = options[i];
        tile.button = &add<Sprite>("seashow_Button.png").at(start).z(1);
        tile.number = &add<Sprite>(entry.numbers[options[i] - 1]).at(start).z(2);
        tile.number->scale(StarCount::scaleToFit(*tile.number, box, box));
        for (Sprite* part : {tile.button, tile.number}) {
            part->run(delay(0.3f * static_cast<float>(i)), moveTo(0.5, home).eased(ease::backOut));
        }
    }
}

void Seashow_Balance::showHand() {
    // The hand appears once the board has tilted. It goes from the first tile to the fourth, at x
    // 115 + 3 * 200 = 715, whatever number that one shows.
    add<HintHand>("Hand.png")
        .at({tileX, tileY})
        .z(50)
        .opacity(0)
        .run(delay(3.8), fadeIn(0.5), moveTo(1.5, {715, 95}), delay(0.5), moveTo(1.5, {815, 515}), delay(0.5),
             fadeOut(0.5));
}

void Seashow_Balance::sayInstruction() {
    audio::play("put the right answer and balance the seesaw.ogg");
}

void Seashow_Balance::pickUp(const Touch& touch) {
    if (drag_.held()) return;
    for (Tile& tile : tiles_) {
        // The number on the plate cannot be picked up; it leaves only when another one takes its
        // place. So drop never receives the tile that onPlate_ names.
        if (onBoard(tile) || !tile.number->box().contains(touch.point)) continue;
        drag_.pickUp(*tile.number, touch);
        playTapSound();
        return;
    }
}

void Seashow_Balance::drop(const Touch&) {
    const auto dropped = drag_.release();
    if (!dropped) return;
    // The drag is only given numbers out of tiles_, so the search finds its tile and the index is
    // in range.
    const auto index = static_cast<std::size_t>(
        std::ranges::find_if(tiles_, [&](const Tile& each) { return each.number == &dropped->node; }) -
        tiles_.begin());
    Tile& tile = tiles_[index];
    // The plate's position is relative to the board, which turns, so it is converted to the frame
    // afresh at each drop. The zone reaches 50 to either side of that point, 50 below it and 75
    // above.
    const Vec2 plate = board_->toFrame(numberPlate_->position());
    const Rect zone{{plate.x - 50, plate.y - 50}, {100, 125}};
    if (!tile.number->frameBox().meets(zone)) {
        tile.number->z(2).at(tile.button->position());
        return;
    }
    audio::play("seesaw.ogg");
    hud_.ownListener(false);
    // The former number has to leave first: putOnPlate overwrites onPlate_, and the old tile would
    // then be left on the board with nothing pointing to it.
    if (onPlate_) putBack(*onPlate_);
    if (tile.value == rule_.count) {
        // The board is not levelled through tiltTo, because that would set tilt_ to 0 before clap
        // reads it and would open the listener again after the game is won.
        board_->run(delay(0.5), rotateTo(1.0, 0));
        audio::play(fmt::format("{}.ogg", rule_.count));
        after(1.0, &Seashow_Balance::clap);
        praiseAnswer();
        hud_.finish(2.2);
    } else {
        tile.number->z(2);
        tiltTo(static_cast<float>(rule_.tiltFor(tile.value)));
        slipLeft();
        hud_.wrongAnswer();
    }
    putOnPlate(index);
}

void Seashow_Balance::tiltTo(float angle) {
    tilt_ = angle;
    // Drops a turn that is still running, so that two turns do not work on the same angle.
    board_->stopActions();
    board_->run(rotateTo(1.0, angle), hud_.member(&StarCount::openOwnListener));
}

// A number on the plate rides the seesaw; one taken off it goes back onto its button.
void Seashow_Balance::putOnPlate(std::size_t tile) {
    onPlate_ = tile;
    board_->adopt(*tiles_[tile].number);
    tiles_[tile].number->z(2).at(numberPlate_->position());
}

void Seashow_Balance::putBack(std::size_t tile) {
    onPlate_.reset();
    // The number must be back under the layer before it is placed, since the button's position is
    // in the layer's coordinates. Rotation 0 sets it upright after its ride on the tilted board.
    adopt(*tiles_[tile].number);
    tiles_[tile].number->z(10).rotation(0).at(tiles_[tile].button->position());
}

void Seashow_Balance::gesture(std::string_view name) {
    character_->clearTracks();
    character_->play(name, Loop::no);
}

void Seashow_Balance::idleAnimation() {
    playIdleGesture(*character_, GestureSet::onTheSeesaw);
}

void Seashow_Balance::randomEffect() {
    // Each effect is over long before the next one begins.
    Sprite& thing = *things_[randomInt(1, static_cast<int>(things_.size())) - 1];
    switch (randomInt(1, 3)) {
        case 1: {
            // Taken as the resting scale: a thing at 0.4 shrinks to 0.3 and returns to 0.4. An
            // effect still under way would make this a half-shrunk value, so effects must stay
            // shorter than the 2.5 s between calls; the longest takes 1 s.
            const float scale = thing.scale();
            thing.run(scaleTo(0.3, scale - 0.1f), scaleTo(0.3, scale));
            break;
        }
        case 2: thing.run(jumpBy(0.4, {0, 0}, 20, 1), jumpBy(0.4, {0, 0}, 10, 1)); break;
        default:
            thing.run(rotateTo(0.2, 8), rotateTo(0.2, -8), rotateTo(0.2, 4), rotateTo(0.2, -4),
                      rotateTo(0.2, 0));
    }
}

void Seashow_Balance::slipLeft() {
    every(3.0, &Seashow_Balance::idleAnimation);
    gesture(std::array{"Tap_3_No", "Tap_6_Dance", "Tap_4_Angry"}[randomInt(1, 3) - 1]);
}

void Seashow_Balance::clap() {
    audio::play("clapping-beginning-and-e.ogg");
    every(3.0, &Seashow_Balance::idleAnimation);
    // By the way the board hung before it levelled.
    if (tilt_ < 0) gesture("Tap_11_Clap");
    if (tilt_ > 0) gesture("Tap_7_Dance");
}

}  // namespace zuvo
