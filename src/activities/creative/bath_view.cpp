/*
 * Runs the bath as a chain of turns counted by stepCounter_. offerTool unlocks one tool, touches
 * pass through pickUp, drag and release, and drag hands the finger to the rub of the held tool,
 * which moves the hidden probe_ and lets tools_ count the marks it reaches. The move that reaches
 * the goal ends the turn there and then and offers the next tool. The shower reads stepCounter_ to
 * know whether foam or soap is to go, and secondTowel_ tells the first drying from the last.
 */
#include "activities/creative/bath_view.h"

#include <array>

#include "app/hud/activity_character.h"
#include "app/hud/activity_feedback.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

constexpr int toolZ = 8;
constexpr int heldZ = 1000;
// Used by the shampoo turn and by the rinse after it. A higher goal for the rinse alone could ask
// for more foam than shows, and that turn would not end.
constexpr int foamGoal = 12;  // of 13
constexpr int soapGoal = 20;  // of those on the baby
constexpr Vec2 showerOffset{280, -100};
constexpr Vec2 sprayOffset{-423, 203};
constexpr float showerLeftmost = 500;  // the finger, beyond which the shower only follows its height

// In the baby's own coordinates, since the marks are its children; whereMarkIs turns them into
// frame coordinates.
constexpr std::array<Vec2, 13> foamSpots{{{-67.56, 299.93},
                                          {-48.7, 349.85},
                                          {0.11, 365.38},
                                          {47.8, 358.72},
                                          {-16.53, 313.24},
                                          {31.17, 329.88},
                                          {78.86, 324.34},
                                          {92.18, 284.4},
                                          {107.71, 247.79},
                                          {-7.66, 385.35},
                                          {46.7, 304.37},
                                          {5.65, 302.15},
                                          {-96.4, 262.22}}};
constexpr std::array<Vec2, 13> dropSpots{{{-42.05, 334.32},
                                          {-5.44, 319.9},
                                          {40.04, 321.01},
                                          {67.77, 343.19},
                                          {79.97, 296.6},
                                          {-63.12, 293.28},
                                          {-54.25, 218.95},
                                          {42.26, 213.41},
                                          {86.63, 260},
                                          {5.65, 268.87},
                                          {18.96, 303.26},
                                          {12.31, 193.44},
                                          {-35.39, 206.75}}};
// Two more lay at the baby's feet, under the stand, where no child could see them rinsed: they are left out.
constexpr std::array<Vec2, 22> soapSpots{
    {{8.98, 279.96},   {63.33, 287.73},  {65.55, 317.68},  {44.48, 340.97},  {14.53, 308.81}, {-12.1, 327.66},
     {-43.16, 299.93}, {-39.83, 343.19}, {64.44, 216.73},  {-26.52, 217.84}, {10.09, 204.53}, {97.72, 254.45},
     {-79.76, 260},    {-70.89, 170.14}, {-29.85, 166.82}, {10.09, 179.02},  {51.13, 159.05}, {4.54, 159.05},
     {20.07, 144.63},  {-22.08, 141.3},  {81.08, 181.24},  {-53.14, 152.4}}};
// Their place in the list of 24, on which the bubbles' waits depend.
constexpr int soapNumber(std::size_t index) {
    // Numbers 14 and 15 are skipped: index 12 gives 13, index 13 gives 16 and the last index, 21,
    // gives 24.
    return static_cast<int>(index) + (index < 13 ? 1 : 3);
}

// The sizes are drawn once per call, so a bubble keeps its own pair, one below and one above about
// 0.55, for as long as it pulses.
Action bubblePulse() {
    const float low = randomReal(0.45F, 0.55F);
    const float high = randomReal(0.55F, 0.65F);
    return forever(scaleTo(low, low), scaleTo(high, high));
}

}  // namespace

ScenePtr bath_view::createScene(Worksheet worksheet) {
    return makeScene<bath_view>(std::move(worksheet));
}

bath_view::bath_view(Worksheet worksheet)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "dalun_bath_view").slideGuideIn(660).z(500).hideCharacter()),
      background_(add<Sprite>("bathview_bg.jpg").at(frame::centre).z(1)),
      baby_(add<Skeleton>("baby.json", "baby.atlas")),
      tools_(add<ToolSequence>(
          *this,
          std::vector<ToolLook>{{"shampoo_thamb.png", "shampoo_thamb.png", {289, 173}},
                                {"towel_thamb.png", "bath_towel_use.png", {395, 119}},
                                {"soap_thamb.png", "soap_thamb.png", {530, 119}},
                                {"shower_thamb.png", "bath_shower_use.png", {646, 156}, showerOffset}},
          toolZ, heldZ)),
      probe_(add<Sprite>("Button.png").at({1e8, 1e8}).scale(0.8F).z(5500).hide()) {
    audio::play("let\u2019s give a bath to baby.ogg");
    addScenery();
    addTools();
    addMarks();
    burst_ = &add<Particles>("toolComplete.plist").at({513, 472}).duration(0.5).z(15).stop();
    // One above heldZ, so that the water is drawn over the shower in the hand.
    spray_ = &add<Particles>("shower_view1_particle1.plist").z(1001).stop();
    addTubBubbles();

    listen({.began = member(&bath_view::pickUp),
            .moved = member(&bath_view::drag),
            .ended = member(&bath_view::release)});
    // The interval is drawn once, here, and not again for each gesture.
    every(randomInt(3, 5), &bath_view::randomIdle);
    // Must come before offerTool, which calls showDrag on the hand.
    hand_ = &add<HintHand>().at(tools_.home(shampoo)).z(500).hide();
    offerTool(0, shampoo);
}

void bath_view::addScenery() {
    add<Sprite>("bathtub-part-2.png").at({446, 283}).z(2);
    add<Sprite>("bathtub-part-1.png").at({447, 138}).z(3);
    baby_.loop("Idle").at({455, 152}).scale(0.9F).z(4);
    add<Sprite>("bathtub_water.png").at({464, 219}).z(5);
    add<Sprite>("bath-stand.png").at({452, 149}).z(6);
}

void bath_view::addTools() {
    for (int number = 1; number <= tools_.toolCount(); ++number) {
        Sprite& tool = tools_.tool(number);
        // Tools start 500 below their homes and rise half a second apart: number 2 waits 1 second,
        // number 4 waits 2. The shampoo does not rise, because the constructor's offerTool(0,
        // shampoo) stops it and puts it at home.
        tool.at(tools_.home(number) - Vec2{0, 500});
        if (number > 1) tools_.setUsable(number, false);
        tool.run(delay(0.5 * number), moveTo(0.5, tools_.home(number)).eased(ease::backInOut));
    }
}

void bath_view::addMarks() {
    for (const Vec2 spot : foamSpots) {
        foam_.push_back(
            &baby_.add<Sprite>("ShampooBubble.png").at(spot).scale(randomReal(0.45F, 0.55F)).z(4).hide());
    }
    for (const Vec2 spot : dropSpots) {
        drops_.push_back(&baby_.add<Sprite>("bath_drop.png").at(spot).opacity(0).z(5).hide());
        // Kept beside the drop because twinkling moves it. Both lists must grow together, as
        // showFaceDrops reads them with one index.
        dropHomes_.push_back(spot);
    }
    for (const Vec2 spot : soapSpots) {
        soapBubbles_.push_back(
            &baby_.add<Sprite>("soap_bubbles.png").at(spot).scale(randomReal(0.45F, 0.55F)).z(5).hide());
    }
    dirt_.push_back(&baby_.add<Sprite>("face-dust.png").at({25.62, 304.37}).z(5));
    dirt_.push_back(&baby_.add<Sprite>("milk_dirt.png").at({25.62, 204.53}).z(5));
    dirt_.push_back(&baby_.add<Sprite>("hand-dust.png").at({-62.01, 166.82}).z(5));
}

void bath_view::addTubBubbles() {
    const auto bubble = [this](const char* file, Vec2 at) -> Sprite& {
        Sprite& it = add<Sprite>(file).at(at).opacity(0).z(10);
        tubBubbles_.push_back(&it);
        return it;
    };
    bubble("bathtub_bubble_1.png", {468.07, 233.25});
    bubble("bathtub_bubble_2.png", {182.54, 204.3});
    bubble("bathtub_bubble_3.png", {142.61, 62.53});
    bubble("bathtub_bubble_2.png", {712.67, 210.29}).flipX(true);
    bubble("bathtub_bubble_3.png", {784.55, 105.46});
}

// Stops, locks and sends home the tools up to the offered one, then unlocks that one and sets it
// pulsing. Higher numbers are left alone: offering the towel, 2, does not touch the shower, 4, so
// endRinse locks that itself. Stopping comes before placing, or a move still under way would carry
// the tool off again.
void bath_view::offerTool(Seconds wait, int tool) {
    currentTool_ = tool;
    hand_->showDrag(tools_.home(tool), {468, 452});
    tools_.stopSound();
    for (int number = 1; number <= tool; ++number) {
        tools_.tool(number).stopActions();
        tools_.setUsable(number, false);
        tools_.tool(number).at(tools_.home(number));
    }
    tools_.setUsable(tool, true);
    tools_.tool(tool).run(delay(wait), forever(scaleTo(0.5, 1.1), scaleTo(0.5, 1)));
}

Vec2 bath_view::whereMarkIs(const Sprite& mark) {
    return mark.parent()->toFrame(mark.position());
}

// Undoes the probe offsets of lather, soapUp, dry and rinse, so a change there has to be made here
// too. With the shower, a mark at {400, 500} needs the finger at {515, 400}; for one at {300, 500}
// the sum is 415, which is raised to 500.
Vec2 bath_view::fingerFor(const Sprite& mark) const {
    const Vec2 at = whereMarkIs(mark);
    if (tools_.held() != shower) return at - Vec2{0, 50};
    return {std::max(at.x + 115, showerLeftmost), at.y - 100};
}

void bath_view::pickUp(const Touch& touch) {
    const int tool = tools_.pickUp(touch);
    if (tool == 0) return;
    hand_->dismiss();
    if (tool != shower) return;
    Sprite& showerHead = tools_.tool(shower);
    tools_.follow(touch);  // the shower comes to the finger at once
    spray_->restart();
    tools_.keepSound(audio::loop("shower.ogg", lifetime()));
    // Reads the position that follow has just set; placed earlier, the water would start from
    // where the shower stood before.
    spray_->at(showerHead.position() + sprayOffset);
}

void bath_view::drag(const Touch& touch) {
    const int tool = tools_.held();
    if (tool == 0) return;
    // Comes before the rub, since rinse may then override the shower's place when the finger is
    // far to the left.
    tools_.follow(touch);
    switch (tool) {
        case shampoo: return lather(touch.point);
        case towel: return dry(touch.point);
        case soap: return soapUp(touch.point);
        case shower: return rinse(touch.point);
    }
}

void bath_view::release(const Touch&) {
    // Also the case when a goal was reached in mid-drag: the end of the turn has let go of the
    // tool already, and lifting the finger changes nothing.
    if (tools_.held() == 0) return;
    if (tools_.held() == shower) spray_->stop();
    tools_.stopSound();
    tools_.putBack();
}

// Only a mark's position is tested against the probe's box, not its size, so probeScale sets how
// near a rub must come: 0.1 for the shampoo, 0.2 for soap and towel, 0.22 for the shower. True
// means that the goal is reached.
bool bath_view::rubWith(const std::vector<Sprite*>& marks, Rub rub, Vec2 probeAt, float probeScale, int goal,
                        const std::function<void(Sprite&)>& done) {
    probe_.at(probeAt).scale(probeScale);
    const Rect reach = probe_.frameBox();
    return tools_.rub(
        marks, rub, [&](const Sprite& mark) { return reach.contains(whereMarkIs(mark)); }, goal, done);
}

// The target falls with the count by integer division: 255 for the first rub, 127 for the second,
// 85 for the third, 21 for the twelfth. rubs must not be 0.
void bath_view::fadeDirt(Sprite& dirt, int rubs) {
    dirt.run(fadeTo(1, 255 / rubs));
}

void bath_view::lather(Vec2 finger) {
    const bool done = rubWith(foam_, Rub::shows, finger + Vec2{0, 50}, 0.1F, foamGoal, [this](Sprite& foam) {
        foam.run(delay(0.2), bubblePulse());
        // The second mark gives 19 and the twelfth 19 * 11 = 209. A count over 14 would pass 255.
        tubBubbles_.front()->run(fadeTo(0.2, 19 * (tools_.doneThisTurn() - 1)));
        fadeDirt(dirt(0), tools_.doneThisTurn());
        tools_.rubSound("shampoo rub.ogg");
    });
    if (!done) return;
    dirt(0).stopActions();  // the last fade must not bring it back
    dirt(0).opacity(0);
    finishTurn(shampoo, shower);
    bobTubBubbles();
}

void bath_view::soapUp(Vec2 finger) {
    const bool done =
        rubWith(soapBubbles_, Rub::shows, finger + Vec2{0, 50}, 0.2F, soapGoal, [this](Sprite& bubble) {
            const auto index = static_cast<std::size_t>(
                std::find(soapBubbles_.begin(), soapBubbles_.end(), &bubble) - soapBubbles_.begin());
            // The wait follows the place in the list and not the order of rubbing: 0.2 seconds for
            // the first, 0.2 * 24 = 4.8 for the last.
            bubble.run(delay(0.2 * soapNumber(index)), bubblePulse());
            fadeDirt(dirt(1), tools_.doneThisTurn());
            fadeDirt(dirt(2), tools_.doneThisTurn());
            tools_.rubSound("shampoo rub.ogg");
        });
    if (!done) return;
    for (int number : {1, 2}) dirt(number).stopActions(), dirt(number).opacity(0);
    finishTurn(soap, shower);
}

void bath_view::dry(Vec2 finger) {
    // Every drop has to go, while foam and soap are done before their full sets are out.
    const int goal = static_cast<int>(drops_.size());
    const bool done = rubWith(drops_, Rub::hides, finger + Vec2{0, 50}, 0.2F, goal, [this](Sprite& drop) {
        drop.stopActions();
        tools_.rubSound("towel.ogg");
    });
    if (!done) return;
    praiseAnswer();
    ++stepCounter_;
    burst_->restart();
    tools_.letGo();
    tools_.newTurn();
    // Set further down by the first drying, so this branch runs on the second. No offerTool
    // follows it, and the towel is therefore stopped, locked and sent home here.
    if (secondTowel_) {
        tools_.tool(towel).stopActions();
        tools_.setUsable(towel, false);
        tools_.tool(towel).at(tools_.home(towel)).z(toolZ);
        hand_->dismiss();
        return hud_.finish(0);
    }
    secondTowel_ = true;
    offerTool(0, soap);
    tools_.setUsable(towel, false);
    tools_.tool(towel).at(tools_.home(towel)).z(toolZ);
}

void bath_view::rinse(Vec2 finger) {
    Sprite& showerHead = tools_.tool(shower);
    Vec2 probeAt = finger + Vec2{-115, 100};
    // The two cases meet at x 500: 500 - 115 is 385 for the probe and 500 + 280 is 780 for the
    // shower, so nothing jumps as the finger crosses the limit.
    if (finger.x <= showerLeftmost) {
        showerHead.at({780, finger.y - 100});
        probeAt = {385, finger.y + 100};
    }
    spray_->at(showerHead.position() + sprayOffset);
    bool done = false;
    // The count stands at 1 after the shampoo and, with a rinse, a towel and the soap more, at 4.
    // A turn added or moved must change these numbers, or the water would take nothing away.
    if (stepCounter_ == 1) done = rubWith(foam_, Rub::hides, probeAt, 0.22F, foamGoal);
    if (stepCounter_ == 4) done = rubWith(soapBubbles_, Rub::hides, probeAt, 0.22F, soapGoal);
    if (done) endRinse();
}

// A shampoo or soap turn, ended by the move that reached its goal.
void bath_view::finishTurn(int tool, int next) {
    praiseAnswer();
    burst_->restart();
    ++stepCounter_;
    tools_.stopSound();
    tools_.letGo();
    tools_.newTurn();
    tools_.tool(tool).z(toolZ);
    // Both callers pass the shower, the highest number, so all the tools are reset on the way.
    offerTool(0, next);
}

void bath_view::endRinse() {
    burst_->restart();
    praiseAnswer();
    tools_.stopSound();
    spray_->stop();
    tools_.newTurn();
    ++stepCounter_;
    tools_.putBack();
    tools_.tool(shower).stopActions();
    tools_.setUsable(shower, false);
    showFaceDrops();
    offerTool(0, towel);
}

// Each drop twinkles where it was put, and starts afresh from there each time it shows again.
void bath_view::showFaceDrops() {
    for (std::size_t index = 0; index < drops_.size(); ++index) {
        Sprite& drop = *drops_[index];
        const float in = randomReal(0.5F, 0.7F);
        const float down = randomReal(0.4F, 0.6F);
        const float out = randomReal(0.5F, 0.7F);
        const float up = randomReal(0.4F, 0.6F);
        drop.stopActions();
        drop.at(dropHomes_[index]).opacity(0);
        tools_.showMark(drop);
        // The two moves cancel out, so a round ends where it began. A drop wiped in between is
        // left off its place, which is why it is put back from dropHomes_ above.
        drop.run(forever(fadeTo(in, 255), moveBy(down, {1, -5}), fadeTo(out, 0), moveBy(up, {-1, 5})));
    }
}

void bath_view::bobTubBubbles() {
    Sprite& middle = *tubBubbles_[0];
    // Scaling to the size already held serves as a pause of one second, so a full swell takes
    // four.
    middle.run(forever(scaleTo(1, 1.02F), scaleTo(1, 1.02F), scaleTo(1, 1), scaleTo(1, 1)));
    // These two fade in, sink by 100 and vanish, once; the two after the loop fade in and stay.
    for (const auto& [index, wait] : {std::pair{1, 0.8}, std::pair{3, 2.0}}) {
        tubBubbles_[index]->run(delay(wait), fadeTo(1, 255), moveBy(1, {0, -100}), fadeTo(0, 0));
    }
    tubBubbles_[2]->run(delay(2.3), fadeTo(1, 255));
    tubBubbles_[4]->run(delay(3.5), fadeTo(1, 255));
}

void bath_view::randomIdle() {
    playIdleGesture(baby_, GestureSet::bathBaby);
}

}  // namespace zuvo
