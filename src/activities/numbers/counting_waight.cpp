/*
 * Shows a number of things in the left pan of a balance and turns the beam according to the number
 * the child puts in the right one. The constructor builds the beam before the things and the hand,
 * which need its pans, and input stays closed until the opening tilt ends. pickUp takes a tile at
 * rest in the tray; drop sends it home or puts its number on the pan in place of an earlier one. A
 * tile is known by its index, which tiles_, numbers_, homes, homeward_ and placed_ share.
 */
#include "activities/numbers/counting_waight.h"

#include <algorithm>
#include <vector>

#include "activities/common/hint_hand.h"
#include "activities/numbers/morning_sky.h"
#include "app/hud/activity_feedback.h"
#include "app/shared_state/sound.h"
#include "app/worksheet_unavailable.h"
#include "engine/audio/audio.h"
#include "engine/skeleton/skeleton.h"

namespace zuvo {
namespace {

constexpr Colour numberColour{5, 32, 171};
constexpr const char* font = "GROBOLD.ttf";
constexpr int raisedZ = 10;

struct ThingLayout {
    float box;
    std::vector<Vec2> places;  // in the left pan
};

// Fills row by row and stops at the count: three columns, three rows and a count of 8 put two
// places in the last row.
std::vector<Vec2> grid(std::initializer_list<float> columns, std::initializer_list<float> rows, int count) {
    std::vector<Vec2> places;
    for (const float y : rows) {
        for (const float x : columns) {
            if (static_cast<int>(places.size()) < count) places.push_back({x, y});
        }
    }
    return places;
}

// Up to 6 things have places of their own; larger counts use a grid. A count of 14 takes five
// columns, with rows of 5, 5 and 4, and a box of 90 for each thing.
ThingLayout layoutFor(int count) {
    const float box = count <= 9 ? 300.f : count <= 12 ? 250.f : 90.f;
    switch (count) {
        case 1: return {box, {{263, 200}}};
        case 2: return {box, {{134, 200}, {373, 200}}};
        case 3: return {box, {{134, 200}, {373, 200}, {258, 136}}};
        case 4: return {box, {{134, 200}, {373, 200}, {258, 136}, {253, 294}}};
        case 5: return {box, {{259, 212}, {108, 287}, {404, 287}, {108, 119}, {404, 119}}};
        case 6: return {box, {{259, 287}, {108, 287}, {404, 287}, {108, 119}, {404, 119}, {259, 119}}};
        default: break;
    }
    if (count <= 9) return {box, grid({113, 259, 404}, {334, 209, 90}, count)};
    if (count <= 12) return {box, grid({98, 216, 328, 441}, {327, 209, 90}, count)};
    if (count <= 15) return {box, grid({86, 180, 274, 363, 454}, {350, 254, 158}, count)};
    return {box, grid({86, 180, 274, 363, 454}, {353, 260, 164, 75}, count)};
}

}  // namespace

ScenePtr Counting_Waight::createScene(int count, Worksheet worksheet) {
    // The largest grid has 5 x 4 = 20 places, and addThings needs one for each thing.
    if (count < 1 || count > 20)
        throw WorksheetUnavailable("a balance counts from 1 to 20, not " + std::to_string(count));
    return makeScene<Counting_Waight>(std::move(worksheet), count);
}

Counting_Waight::Counting_Waight(Worksheet worksheet, int count)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "Counting_Waight").slideGuideIn(660).z(100).hideCharacter()),
      rule_(BalanceCount::of(count)),
      drag_(raisedZ) {
    addScenery();
    addBalance();
    addThings(count);
    add<Sprite>("Counting_3_Panal.png").at({512, 84});
    addTiles();
    sparkle_ = &add<Particles>("sparkles.plist").at({100000000, 100000000}).z(5000).stop();
    showHand();
    after(1.5, &Counting_Waight::sayInstruction);
    listen({.began = member(&Counting_Waight::pickUp),
            .moved = [this](const Touch& touch) { drag_.follow(touch); },
            .ended = member(&Counting_Waight::drop)});
    // The beam's opening action lifts this after its wait of 2.5 s and its turn of 1 s.
    hud_.allInput(false);
}

void Counting_Waight::addScenery() {
    add<Sprite>("Counting_3_background.jpg").at(frame::centre);
    addMorningSky(*this, "car_rep_step1_cloud1.png");
    add<Particles>("SkyParticle.plist").at({512, 684});
}

void Counting_Waight::addBalance() {
    add<Sprite>("Counting_3_Level_Load.png").at({534, 435});
    beam_ = &add<Sprite>("Counting_3_Level_kato.png").at({548, 650}).anchor({0.52f, 0.5f});
    leftPan_ = &beam_->add<Sprite>("Right_Down_Panal.png").at({62, 5}).scale(0.85f, 0.9f).anchor({0.5, 1});
    rightPan_ = &beam_->add<Sprite>("Right_Down_Panal.png").at({657, 10}).scale(0.5).anchor({0.5, 1});
    const Size pan = rightPan_->size();
    weight_ = &rightPan_->add<Label>("", font, 200).colour(numberColour).at({pan.width / 2, pan.height / 2});

    beam_->run(delay(2.5), rotateBy(1.0, BalanceCount::openingTilt), hud_.member(&StarCount::openAllInput));
    // The pans are children of the beam and turn with it. An equal turn the other way, over the
    // same time, keeps them upright.
    for (Sprite* pan : {leftPan_, rightPan_}) pan->run(delay(2.5), rotateBy(1.0, -BalanceCount::openingTilt));
}

void Counting_Waight::addThings(int count) {
    const ThingLayout layout = layoutFor(count);
    for (int i = 0; i < count; ++i) {
        Sprite& thing = leftPan_->add<Sprite>("04_Shadow_Matching_Object_1.png").at(layout.places[i]).z(2);
        const float scale = StarCount::scaleToFit(thing, layout.box, layout.box);
        // Each thing is in sight from the start, a little small, and grows in its turn; a 20th
        // begins after 4 s.
        thing.scale(scale - 0.2f).run(delay(0.2f * (i + 1)), scaleTo(0.2, scale).eased(ease::backOut));
    }
}

void Counting_Waight::addTiles() {
    numbers_ = rule_.options();
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        tiles_[i] = &add<Label>(std::to_string(numbers_[i]), font, 100).colour(numberColour).at(homes[i]);
    }
}

// From the first number to the right pan.
void Counting_Waight::showHand() {
    // The pan's position is in the beam's coordinates, but the hand moves in the layer's.
    const Vec2 pan = rightPan_->parent()->toFrame(rightPan_->position());
    add<HintHand>()
        .at({-500, 60})
        .z(50)
        .opacity(0)
        .run(delay(1), fadeIn(0.5), moveTo(1.5, homes[0]), delay(0.5), moveTo(1.5, pan), delay(0.5),
             fadeOut(0.5));
}

void Counting_Waight::sayInstruction() {
    audio::play("Count the objects.ogg");
}

// A node that is not one of the tiles gives 5, one past the last index, so callers must pass a
// tile.
std::size_t Counting_Waight::indexOf(const Node& tile) const {
    const auto found = std::ranges::find_if(tiles_, [&](const Label* each) { return each == &tile; });
    return static_cast<std::size_t>(found - tiles_.begin());
}

void Counting_Waight::pickUp(const Touch& touch) {
    if (drag_.held()) return;
    for (Label* tile : tiles_) {
        // A placed tile is hidden but keeps its box, and a homeward one is still moving, so both
        // are passed over.
        if (!tile->box().contains(touch.point) || !inTray(*tile)) continue;
        drag_.pickUp(*tile, touch);
        playTapSound();
        return;
    }
}

void Counting_Waight::drop(const Touch& touch) {
    const auto dropped = drag_.release();
    if (!dropped) return;
    const std::size_t tile = indexOf(dropped->node);
    // The point where the finger lifts decides, not the tile's box. It is converted to the beam's
    // coordinates, in which the pan's box is given, so the test follows a tilted beam.
    if (!rightPan_->box().contains(beam_->toLocal(touch.point))) {
        hud_.countError();
        return goHome(tile);
    }
    tiles_[tile]->hide();
    weight_->text(std::to_string(numbers_[tile]));
    // The pan holds one number: the earlier tile reappears and slides home, which must happen
    // before placed_ is overwritten. It cannot be the tile just dropped, since pickUp refuses a
    // placed one.
    if (placed_) {
        tiles_[*placed_]->show();
        goHome(*placed_);
    }
    placed_ = tile;

    if (numbers_[tile] == rule_.count) {
        // The pan's anchor is the middle of its top edge, so the sparkle bursts 80 below that
        // edge.
        sparkle_->at(rightPan_->parent()->toFrame(rightPan_->position()) - Vec2{0, 80}).restart();
        tiltTo(0, 0.5);
        hud_.finish(1.0);
        return praiseAnswer();
    }
    hud_.countError();
    tiltTo(static_cast<float>(rule_.tiltFor(numbers_[tile])), 0);
    regret();
}

void Counting_Waight::goHome(std::size_t tile) {
    // Stays set for the whole slide; otherwise a tile could be caught on its way, and the move
    // would pull against the finger.
    homeward_[tile] = true;
    tiles_[tile]->z(0).run(moveTo(0.2, homes[tile]), [this, tile] { homeward_[tile] = false; });
}

// The pans turn the other way, and so hang upright.
void Counting_Waight::tiltTo(float angle, Seconds wait) {
    // Stopping an unfinished turn also drops the opening of input at its end, so the new turn
    // carries its own. The angles are absolute, so it may start from any tilt: a beam sent to 10
    // has its pans sent to -10.
    beam_->stopActions();
    beam_->run(delay(wait), rotateTo(1.0, angle), hud_.member(&StarCount::openAllInput));
    for (Sprite* pan : {leftPan_, rightPan_}) {
        pan->stopActions();
        pan->run(delay(wait), rotateTo(1.0, -angle));
    }
}

}  // namespace zuvo
