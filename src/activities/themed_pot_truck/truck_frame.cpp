/*
 * Stages a breakdown and a repair around a question board. The constructor sets the road moving
 * under a truck that only bounces and turns its wheels, and the end of that movement calls
 * stopCar, which brings in the workshop and the board. boardStands_ is set once the board is whole
 * and cleared as it begins to leave. showFinale puts the repair right and starts a set of timers
 * that sound the engine, slide the workshop off and let startCar drive away.
 */
#include "activities/themed_pot_truck/truck_frame.h"

#include "engine/audio/audio.h"

namespace zuvo {
namespace {

// Up and down cancel out, so repeats do not make a part drift; one bounce takes 0.4 s.
Action bounce() {
    return sequence(moveBy(0.2, {0, 3}), moveBy(0.2, {0, -3}));
}

Action turning() {
    return forever(rotateBy(2.3, -300));
}

}  // namespace

// The stone is a child of the road and so travels with it, while the truck's parts share a layer
// that can later be moved as one.
TruckFrame::TruckFrame(Layer& activity, StarCount& hud, Style style, Hooks hooks)
    : activity_(activity),
      hud_(hud),
      style_(std::move(style)),
      hooks_(std::move(hooks)),
      road_((activity.add<Sprite>("car_rep_step1_bg.jpg").at({512, 516}),
             activity.add<Sprite>("car_rep_step1_Moving_Road.jpg").at({0, 384}))),
      stone_(road_.add<Sprite>("Stone.png").at({430, 265})),
      truck_(activity.add<Layer>()),
      truckBody_(truck_.add<Sprite>("Soating_3_Truck.png").at({645, 325}).z(2)),
      rearWheel_(truck_.add<Sprite>("Soating_3_Truck_Wheel.png").at({736, 238}).z(1)),
      truckPart_(truck_.add<Sprite>("car_rep_step1_car2_part4.png").at({640, 205}).z(1).hide()),
      frontWheel_(truck_.add<Sprite>("Soating_3_Truck_Wheel.png").at({510, 238})),
      workshop_(activity.add<Layer>().at({style_.workshopFrom, 0})),
      repairTruck_((workshop_.add<Sprite>("car_rep_step2_bg.jpg").at(frame::centre),
                    workshop_.add<Sprite>("Soating_3_Truck.png").at({464, 385}).z(2).rotation(-5))),
      looseWheel_(workshop_.add<Sprite>(style_.looseWheel).at({342, 285}).scale(1.4f)),
      repairWheel_(workshop_.add<Sprite>("Soating_3_Truck_Wheel.png").at({566, 294})),
      repairPart_(workshop_.add<Sprite>("car_rep_step1_car2_part4.png").at({457, 292})),
      exhaustSmoke_(workshop_.add<Particles>("tyrain_smoke_line_trace.plist").at({660, 718}).stop()),
      board_(activity.add<Layer>().scale(0)) {
    for (Sprite* part : {&truckBody_, &truckPart_}) part->run(forever(bounce()));
    for (Sprite* wheel : {&rearWheel_, &frontWheel_}) wheel->run(turning());
    road_.run(moveTo(5, {1024, 384}), member(&TruckFrame::stopCar));

    board_.add<Sprite>("black_screen.png").at(frame::centre);
    Sprite& wires = board_.add<Sprite>("car_rep_step3_wire_panel.png").at(style_.wirePanelAt);
    hangingWheel_ = &wires.add<Sprite>("Car_Wheel_5.png").at({142, 120}).scale(1.1f);
    board_.add<Sprite>("Panal.png").at(style_.panelAt).scale(style_.panelScale.x, style_.panelScale.y);
    if (!style_.panelCover.empty()) board_.add<Sprite>(style_.panelCover).at(style_.panelAt);
}

void TruckFrame::addSparkles() {
    std::vector<Vec2> places{{265, 420}, style_.wirePanelAt};
    if (style_.smoke) places.push_back({695, 305});
    for (const Vec2 at : places) board_.add<Particles>("sparkles (1).plist").at(at).z(100).stop();
}

// The truck hits the stone: it settles, its front wheel goes flat, and the workshop and the board come in.
void TruckFrame::stopCar() {
    for (Sprite* part : {&truckBody_, &rearWheel_, &truckPart_, &frontWheel_}) part->stopActions();
    // The road takes 5 s, or twelve and a half bounces, so the parts stop at the top of a bounce,
    // 3 up; this sets them down again.
    for (Sprite* part : {&truckBody_, &truckPart_}) part->run(moveBy(0.2, {0, -3}));
    frontWheel_.picture("Memory_Match_1_Wheel_1.png");
    audio::play("Character_Die.ogg");
    workshop_.run(delay(2.5), moveTo(0.8, {0, 0}));
    // A whole turn leaves the board as it was: at 0 degrees, touches land on it exactly.
    board_.run(
        delay(style_.boardAfterBreakdown), together(scaleTo(0.4, 1), rotateBy(0.4, 360)),
        [this] {
            board_.rotation(0);
            boardStands_ = true;
        },
        member(&TruckFrame::sayWhatToDo));
}

void TruckFrame::sayWhatToDo() {
    audio::play(style_.voice);
}

void TruckFrame::showFinale(Seconds wait) {
    board_.run(
        delay(wait), [this] { boardStands_ = false; }, together(scaleTo(0.4, 0), rotateBy(0.4, -360)));
    // Only the board's exit uses wait; this and the times below count from the call, so a longer
    // wait does not hold them back.
    after(4.0, &TruckFrame::startEngine);
    looseWheel_.picture("Car_Wheel_1.png");
    // The truck has stood tilted by -5 degrees, and every repair but wheelOnly levels it. Of the
    // next two lines at most one applies: levelAndFit places the wheel anew, levelAndMove the
    // truck.
    if (style_.repair != Repair::wheelOnly) repairTruck_.rotation(0);
    if (style_.repair == Repair::levelAndFit) looseWheel_.at({338, 294});
    if (style_.repair == Repair::levelAndMove) repairTruck_.at({470, 385});
    // Five bounces of 0.4 s last from 4.5 to 6.5 s.
    repairTruck_.run(delay(4.5), repeat(5, bounce()));
    workshop_.run(delay(style_.workshopLeaves), member(&TruckFrame::rollOutOfTheWorkshop),
                  moveTo(0.8, {1024, 0}));
    // The road scene is reset at once, without the stone and with the first wheel picture back, so
    // it is ready before the workshop slides away.
    stone_.hide();
    road_.at({1024, 384});
    frontWheel_.picture("Soating_3_Truck_Wheel.png");
    after(style_.startCar, &TruckFrame::startCar);
    hud_.finish(completionAfter());
}

// The mended truck has gone out onto the road, where the workshop uncovers it as it slides away: one truck
// in sight, not one on the road and another leaving with the workshop.
void TruckFrame::rollOutOfTheWorkshop() {
    for (Sprite* part : {&repairTruck_, &looseWheel_, &repairWheel_, &repairPart_}) part->hide();
}

// One puff from the exhaust, the horn and the engine.
void TruckFrame::startEngine() {
    if (style_.smoke) exhaustSmoke_.duration(1).restart();
    audio::play("Car horn sound effect.ogg");
    audio::play("Car start up sound effect.ogg");
}

void TruckFrame::startCar() {
    audio::play("Car horn sound effect.ogg");
    // stopCar ended the earlier actions, so these do not double them. They run on the parts while
    // truck_ itself moves, which lets the two movements add up.
    for (Sprite* part : {&truckBody_, &truckPart_}) part->run(forever(bounce()));
    for (Sprite* wheel : {&rearWheel_, &frontWheel_}) wheel->run(turning());
    truck_.run(delay(0.5), moveTo(5, {-1024, 0}));
    // The hook is called as the drive is set going, not at its end 5.5 s later.
    if (hooks_.closed) hooks_.closed();
}

}  // namespace zuvo
