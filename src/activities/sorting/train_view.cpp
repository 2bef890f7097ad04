/*
 * Runs a sorting scene on top of a CompartmentGame, which reports what the child did through the
 * callbacks from reactions(). Progress hangs on placed(): the running count it receives decides
 * when the next things slide into the three slots, and when the train leaves and the HUD finishes.
 * The HUD and the scenery are built before game_, so addScenery() must not touch the game; the
 * callbacks read game_ when they are called, not when they are made.
 */
#include "activities/sorting/train_view.h"

#include <fmt/core.h>

#include "app/hud/activity_feedback.h"
#include "engine/audio/audio.h"

namespace zuvo {
namespace {

// The places for the first three things. trainLook() sends a thing with index 3 or more to
// waiting, and bringNextThree() later moves it to one of these.
constexpr std::array<Vec2, 3> slots{{{412, 93}, {612, 93}, {812, 93}}};
constexpr Vec2 waiting{1200, 93};  // off the screen, until its turn

CompartmentGame::Look trainLook() {
    return {.shadow = {498, 388},
            .bonnetBehind = {621, 448},
            .bonnet = {499, 389},
            .wheels = {{{109, 284},
                        {329, 265},
                        {487, 265},
                        {558, 265},
                        {665, 265},
                        {736, 265},
                        {839, 265},
                        {911, 265}}},
            .compartmentY = 364,
            .captionRise = 70,
            .captionsShown = true,
            .wordsInAnyColour = false,
            .trainZ = 0,
            .holderPicture = "Tv_missing_button.png",
            .holderPlate = "train_plate.png",
            .holderZ = 0,
            .holderScale = 1,
            .holderPlace = [](int thing, int) { return thing < std::ssize(slots) ? slots[thing] : waiting; },
            .dragPicture = "train_Button.png",
            .dragZ = 55};
}

}  // namespace

ScenePtr Train_View::createScene(const ActivityKey& key, Worksheet worksheet) {
    const ActivityData entry = ActivityData("TrainView.plist")[key];
    return makeScene<Train_View>(std::move(worksheet),
                                 readCompartmentRecord(entry, fewestThings, mostThings));
}

Train_View::Train_View(Worksheet worksheet, CompartmentRecord record)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "FillTheTrain").z(50).slideGuideIn(660)),
      background_(addScenery()),
      game_(*this, std::move(record), trainLook(), reactions()) {
    hud_.character.at(hud_.character.position() - Vec2{0, 50});
    hud_.gestureThenIdle(hud_.character, "Idle_Land", Loop::no);
    // The jump has no displacement of its own, so the layer ends where it began, at 1.1 s, before
    // the instruction at 1.5 s.
    run(delay(0.6), jumpBy(0.5, {}, 2, 3));  // the whole scene shakes as the train arrives
    after(1.5, &Train_View::sayInstruction);
}

Sprite& Train_View::addScenery() {
    Sprite& background = add<Sprite>("traiv_view_bg.png").at(frame::centre);
    add<Sprite>("cloud_Heel.png")
        .at({-200, 650})
        .scale(0.5)
        .run(forever(moveBy(17, {1300, 0}), place({-200, 650})));
    add<Sprite>("cloud_Heel.png")
        .at({-400, 650})
        .scale(0.5)
        .run(forever(moveBy(25, {2000, 0}), place({-400, 650})));
    std::vector<std::string> wingBeats;
    for (int frame = 1; frame <= 9; ++frame) wingBeats.push_back(fmt::format("Bird_Ani_{}.png", frame));
    for (const Vec2 start : {Vec2{-100, 700}, Vec2{-156, 724}, Vec2{-156, 670}}) {
        Sprite& bird = add<Sprite>("Bird_Ani_1.png").at(start);
        bird.run(forever(animate(wingBeats, 0.1)));
        bird.run(forever(jumpBy(1, {}, 10, 1)));
        bird.run(forever(moveBy(12, {1400, 0}), place(start)));
    }
    return background;
}

CompartmentGame::Reactions Train_View::reactions() {
    return {.mayPick = {},
            .wrongCompartment =
                [this] {
                    hud_.sadAfter(0);
                    hud_.wrongAnswer();
                },
            .sentHome = [this](bool) { hud_.countError(); },  // a mere tap too
            .placed = [this](CompartmentThing& thing, int count) { placed(thing, count); }};
}

void Train_View::placed(CompartmentThing& thing, int placedCount) {
    // At a multiple of three the slots are empty, since later things wait off the screen. With 7
    // things, count 3 brings indices 3 to 5, count 6 brings index 6, and count 7 ends the game.
    if (placedCount % 3 == 0) bringNextThree(placedCount);
    if (placedCount == std::ssize(game_.things())) {
        StarCount::playNow(hud_.character, "Tap_11_Clap", Loop::no);
        after(0.5, [this] { game_.trainLeaves(); });
        hud_.finish(3.5);  // while the train is still leaving
    }
    // Ends any slide still running on the holder, which would otherwise go on alongside this drop.
    thing.holder.stopActions();
    thing.holder.run(moveBy(1.5, {10, -1000}));
    hud_.clapAfter(0);
}

void Train_View::bringNextThree(int first) {
    auto& things = game_.things();
    // The second bound covers a short last group, and brings nothing when the count equals the
    // total, as with 6 of 6. The delay of slot seconds starts the slides one second apart.
    for (int slot = 0; slot < std::ssize(slots) && first + slot < std::ssize(things); ++slot) {
        things[first + slot].holder.run(delay(slot), moveTo(0.5, slots[slot]));
    }
}

void Train_View::sayInstruction() {
    audio::play("sort the items and put it in correct compartment.ogg");
}

}  // namespace zuvo
