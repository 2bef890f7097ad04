/*
 * Nine steps are played from one table, recipe, and layers_, plates_, taken_ and pieces_ all use
 * the step less one as index. A touch runs through pickUp, drag and drop; a right drop counts the
 * step, shows its layer on the dish and calls nextPlate. Two steps differ: the butter is finished
 * inside drag, and the sauce hands over to pourSauce. No code checks the order of the steps: it
 * holds because each later plate waits off screen until the step before it is done.
 */
#include "activities/creative/sandwich_view.h"

#include <algorithm>

#include "app/hud/activity_feedback.h"
#include "app/shared_state/sound.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

struct StepOfTheSandwich {
    const char* onPlate;       // the pieces on its plate
    std::vector<Vec2> pieces;  // in the plate's own units; the third is the one that moves
    Vec2 start;                // where its plate waits, off screen
    Vec2 onScreen;             // where its plate stands in its turn
    const char* onTheDish;
    int z;
    Seconds hintAfter;
};

// The entries must stand in the order of the Step enum. The butter has one piece because the knife
// is what moves, and the sauce none because the bottle is its own plate; the other steps need at
// least three.
const std::array<StepOfTheSandwich, sandwich_view::steps> recipe{{
    {"bread-down_panel.png",
     {{144, 99}, {149, 128}, {166, 158}},
     {-159, 233},
     {159, 233},
     "bread-down_panel.png",
     5,
     1.0},
    {"butter_plate.png", {{115, 61}}, {1300, 233}, {870, 233}, "chess_down_panel.png", 6, 1.0},
    {"tometo_plate.png",
     {{99, 73}, {177, 77}, {142, 50}},
     {1300, 233},
     {870, 233},
     "tomato_palte.png",
     7,
     1.3},
    {"onian_plate.png", {{99, 73}, {177, 77}, {142, 50}}, {1300, 233}, {870, 233}, "onion_plate.png", 8, 1.3},
    {"kukember_plate.png",
     {{99, 82}, {173, 85}, {105, 54}, {180, 59}},
     {1300, 233},
     {870, 233},
     "cucumber_plate.png",
     8,
     1.3},
    {"Cabbage_plate.png",
     {{105, 79}, {185, 79}, {92, 56}, {167, 59}},
     {-159, 233},
     {159, 233},
     "kothmir_plate.png",
     9,
     1.3},
    {"cheese_panel.png",
     {{135, 53}, {151, 66}, {170, 81}},
     {-159, 233},
     {159, 233},
     "cheese_slice_plate_up.png",
     10,
     1.3},
    {"tomato-sauce-bottel.png", {}, {-159, 233}, {159, 233}, "tomato-sauce_plate.png", 11, 3.5},
    {"bread-up_plate.png",
     {{143, 70}, {143, 101}, {143, 132}},
     {-159, 233},
     {159, 233},
     "bread-up-plate.png",
     12,
     0},
}};

const StepOfTheSandwich& stepOf(int step) {
    // Steps count from 1. A step of 0 wraps to a huge index, and at() throws.
    return recipe.at(static_cast<std::size_t>(step - 1));
}

constexpr Vec2 dishAt{512, 228};
constexpr Vec2 knifeHome{173, 131};
constexpr int butterStep = 5;  // of opacity, for each move of the knife over the bread
constexpr int heldZ = 50;

// The bottle's home is in the scene's coordinates, the others' in those of their plate, which is
// the parent of the knife and the pieces.
Vec2 homeOf(int step) {
    if (step == sandwich_view::sauce) return stepOf(step).onScreen;
    if (step == sandwich_view::butter) return knifeHome;
    return stepOf(step).pieces.at(2);
}

}  // namespace

ScenePtr sandwich_view::createScene(Worksheet worksheet) {
    return makeScene<sandwich_view>(std::move(worksheet));
}

sandwich_view::sandwich_view(Worksheet worksheet)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "Sandwich_Maker").z(500).hideCharacter().slideGuideIn(660)),
      drag_(heldZ, Grip::centred) {
    add<Sprite>("Soating_4_backgroud.png").at(frame::centre).z(1);
    add<Sprite>("Soating_4_Frame_sandwitch.png").at(frame::centre).z(3);
    add<Sprite>("Main_dish.png").at(dishAt).z(4);
    for (int step = 1; step <= steps; ++step) {
        Sprite& onTheDish = add<Sprite>(stepOf(step).onTheDish).at({507, 257}).z(stepOf(step).z);
        // The butter is transparent rather than hidden, because drag brings it out by raising its
        // opacity.
        if (step == butter) {
            onTheDish.opacity(0);
        } else {
            onTheDish.hide();
        }
        layers_[static_cast<std::size_t>(step - 1)] = &onTheDish;
    }
    addPlates();
    plates_[0]->run(moveTo(1.5, stepOf(bottomBread).onScreen).eased(ease::backIn));
    stepBurst_ = &add<Particles>("toolComplete.plist").at({903, 164}).z(100).stop();
    finalBurst_ = &add<Particles>("fallingstar.plist").at(frame::centre).duration(1.5).z(1000).stop();
    hand_ = &add<HintHand>().z(500).hide();
    // The first plate takes 1.5 s to arrive, so the hand comes just after it.
    after(2.0, &sandwich_view::hint);
    character_ = &add<ActivityCharacter>(IdleGestures::withoutWave);
    character_->at({501, 179}).scale(0.55F).loop("Idle");
    character_->z(2);
    character_->idleEvery(randomInt(3, 5));
    listen({.began = member(&sandwich_view::pickUp),
            .moved = member(&sandwich_view::drag),
            .ended = member(&sandwich_view::drop)});
    sayInstruction(*this, "let\u2019s make a sandwich.ogg");
}

void sandwich_view::addPlates() {
    for (int step = 1; step <= steps; ++step) {
        const auto index = static_cast<std::size_t>(step - 1);
        const StepOfTheSandwich& it = stepOf(step);
        if (step == sauce) {
            Sprite& bottle = add<Sprite>(it.onPlate).at(it.start).z(12);
            // The stream of sauce has to stay the bottle's first child, since pourSauce finds it
            // by that place.
            bottle.add<Sprite>("Tometo_Saup_1.png").at({82, 158}).rotation(-90).flipX(true).hide();
            plates_[index] = taken_[index] = &bottle;
            continue;
        }
        Sprite& plate = add<Sprite>("Main_dish.png").at(it.start).z(12);
        for (const Vec2 place : it.pieces) pieces_[index].push_back(&plate.add<Sprite>(it.onPlate).at(place));
        if (step == butter) {
            taken_[index] = &plate.add<Sprite>("butter-knife.png").at(knifeHome).rotation(-30);
        } else {
            taken_[index] = pieces_[index].at(2);
        }
        plates_[index] = &plate;
    }
}

void sandwich_view::pickUp(const Touch& touch) {
    for (int step : {bottomBread, butter, cheese, sauce, topBread}) {
        const Sprite& item = taken(step);
        if (step == sauce && pouring_) continue;
        if (item.visible() && item.covers(touch.point) && pick(step, touch)) break;
    }
    // Any of the first three pieces of a plate takes the third.
    int found = 0;
    for (std::size_t piece = 0; piece < 3; ++piece) {
        for (int step : {tomato, onion, cucumber, coriander}) {
            const auto& onPlate = pieces_[static_cast<std::size_t>(step - 1)];
            // The plate's other pieces stay visible after the third has gone to the dish, so it is
            // the third that tells whether this step is still open.
            if (taken(step).visible() && onPlate.at(piece)->covers(touch.point)) {
                found = step;
                break;
            }
        }
    }
    if (found != 0) pick(found, touch);
}

bool sandwich_view::pick(int step, const Touch& touch) {
    if (step == butter) taken(step).picture("butter-knife_cheese.png");
    drag_.pickUp(taken(step), touch);
    playTapSound();
    hand_->dismiss();
    hand_->at({-1000, -1000});
    return true;
}

// Every entry of taken_ is set by addPlates, so when nothing is held the search runs to the end
// and gives 0.
int sandwich_view::held() const {
    const auto holding = std::ranges::find(taken_, drag_.held());
    return holding == taken_.end() ? 0 : static_cast<int>(holding - taken_.begin()) + 1;
}

void sandwich_view::drag(const Touch& touch) {
    drag_.follow(touch);
    if (held() != butter) return;
    Sprite& item = taken(butter);
    Sprite& spread = layer(butter);
    // The knife's position is in its plate's units and has to be converted before it is compared
    // with a box of the frame.
    if (!spread.frameBox().contains(item.parent()->toFrame(item.position()))) return;
    butterSpread_ = std::min(255, butterSpread_ + butterStep);
    spread.opacity(butterSpread_);
    // At 5 for each move over the bread, the 50th move reaches 250 and ends the step, without
    // waiting for the finger to lift.
    if (butterSpread_ < 250) return;
    completeStep();
    spread.opacity(255);
    item.hide();
    // Without this, each further move would complete the step again. The end of the touch then
    // finds nothing held, and drop returns early.
    drag_.release();
    nextPlate(butter);
}

void sandwich_view::drop(const Touch&) {
    // This must be read before the release, after which held() gives 0.
    const int step = held();
    const auto dropped = drag_.release();
    if (!dropped) return;
    Sprite& item = taken(step);
    // Cucumber and coriander stay above the fourth piece of their plates, which would cover the third.
    if (step != cucumber && step != coriander) item.z(dropped->homeZ);
    // Lifting the knife early is no mistake: butterSpread_ keeps its value, and the next rub goes
    // on from there.
    if (step == butter) {
        item.picture("butter-knife.png").at(knifeHome);
        return;
    }
    if (!dropsRight(step)) {
        item.at(homeOf(step));
        return boySad();
    }
    completeStep();
    character_->happyGesture();
    // The bottle must stay visible to pour, so the sauce skips the hiding below, and pourSauce
    // brings in its layer and the next plate.
    if (step == sauce) return pourSauce();
    layer(step).show();
    item.hide();
    nextPlate(step);
    if (step != topBread) return;
    finalBurst_->restart();
    hud_.finish(2.0);
}

// For the bottle it is enough that the two boxes meet; for the rest, the item's position must lie
// inside the layer's box. The layer need not be visible for this.
bool sandwich_view::dropsRight(int step) {
    const Sprite& item = taken(step);
    if (step == sauce) return item.frameBox().meets(layer(sauce).frameBox());
    return layer(step).frameBox().contains(item.parent()->toFrame(item.position()));
}

void sandwich_view::completeStep() {
    ++stepsDone_;
    stepBurst_->at(dishAt).restart();
    praise(Praise::alone);
}

// This step's plate leaves the way it came, and the next one comes in.
void sandwich_view::nextPlate(int step) {
    const auto index = static_cast<std::size_t>(step - 1);
    plates_[index]->run(moveTo(1.0, stepOf(step).start).eased(ease::backIn));
    // The top bread is the last step, so there is no next entry in plates_ to bring in.
    if (step == topBread) return;
    plates_[index + 1]->run(moveTo(1.0, stepOf(step + 1).onScreen).eased(ease::backIn));
    after(stepOf(step).hintAfter, &sandwich_view::hint);
}

// The bottle reaches the dish at 0.3 s, pours until 0.8 s, vanishes and goes off unseen. The sauce
// appears on the sandwich at 0.7 s, while the stream still runs. The bread's plate starts at 2.7 s
// and arrives at 3.7 s.
void sandwich_view::pourSauce() {
    pouring_ = true;
    Sprite& bottle = taken(sauce);
    Node& stream = *bottle.children().front();
    bottle.run(
        together(moveTo(0.3, {421, 310}), rotateTo(0.3, 90)),
        [&stream] {
            stream.show();
            stream.run(forever(animate({"Tometo_Saup_1.png", "Tometo_Saup_2.png"}, 0.1)));
        },
        delay(0.5), disappear(), moveTo(1.0, {-159, 280}));
    layer(sauce).run(delay(0.7), appear());
    plates_[topBread - 1]->run(delay(2.7), moveTo(1.0, stepOf(topBread).onScreen).eased(ease::backIn));
    after(stepOf(sauce).hintAfter, &sandwich_view::hint);
}

void sandwich_view::hint() {
    // With 1 to 4 steps done, the next is the butter, tomato, onion or cucumber, whose plates
    // stand at the right, at x 870. The others stand at the left, at x 159. Moving a plate in
    // recipe means changing this range too.
    const bool onTheRight = stepsDone_ >= 1 && stepsDone_ <= 4;
    hand_->showDrag(onTheRight ? Vec2{875, 230} : Vec2{146, 227}, {512, 232});
}

void sandwich_view::boySad() {
    // Idling stops first, so that no idle gesture cuts into the sad one, and starts again at the
    // end.
    character_->stopIdling();
    character_->clearTracks();
    if (rng::odd()) {
        character_->play("Tap_3_No").thenLoop("Idle_EB");
        regret(WrongSound::aloneOfFour);
    } else {
        character_->play("Sad").thenLoop("Idle");
    }
    character_->idleEvery(randomInt(5, 6));
}

}  // namespace zuvo
