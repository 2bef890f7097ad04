/*
 * Opens one of eight windows at a time with an item in it, and answers a tap on that item. First
 * the boy makes his entrance: landAtTheSide, walkAlong and walkToTheDoor each schedule the next
 * step, and the last, faceTheWindows, starts the pop-ups. From then on popUpInAWindow opens a
 * window, and the item's own actions close it. popUp_ and popUpIsRight_ describe a single item,
 * which relies on one window closing before the next opens.
 */
#include "activities/character_worksheets/bannyhole_worksheet.h"

#include <utility>

#include "activities/common/entrance.h"
#include "activities/common/flying_birds.h"
#include "activities/common/ink.h"
#include "app/shared_state/sound.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

constexpr const char* closedWindow = "Bunny_Hole_Window_close.png";

// accept uses this twice, to run on the item and for its length: 1.0 + 0.2 + 0.2 = 1.4 s.
Action popUpFarewell() {
    return sequence(jumpBy(1.0, {0, 10}, 10, 2), rotateBy(0.2, 360), scaleTo(0.2, 0));
}

}  // namespace

ScenePtr bannyhole_worksheet::createScene(const ActivityKey& key, Worksheet worksheet) {
    const KeyPrefixVariant variant(key);
    const ActivityData data = ActivityData("banny_hole.plist")[key];
    return makeScene<bannyhole_worksheet>(std::move(worksheet), variant, readWindowEntry(data, variant));
}

bannyhole_worksheet::bannyhole_worksheet(Worksheet worksheet, KeyPrefixVariant variant, WindowEntry entry)
    : variant_(variant),
      entry_(std::move(entry)),
      worksheet_(std::move(worksheet)),
      hud_(
          add<StarCount>(*this, worksheet_, "bannyhole_worksheet").z(1000).slideGuideIn(670).hideCharacter()),
      popUps_(add<PassingItems>(hud_, worksheet_,
                                PassingItems::Description{
                                    .hold = PassingItems::Hold::allInput,
                                    .send = member(&bannyhole_worksheet::popUpInAWindow),
                                    .right = [this](Node& item, Vec2) { return accept(item); },
                                    .wrong = [this](Node& item, Vec2) { return refuse(item); },
                                    .wrongSound = std::nullopt,  // a second later
                                    .atGoal = member(&bannyhole_worksheet::celebrate),
                                })),
      burst_(add<Particles>("toolComplete.plist").at({265, 420}).z(200).stop()),
      celebration_(add<Particles>("fallingstar.plist").at(frame::centre).z(1000).duration(1.5).stop()),
      boy_(add<ActivityCharacter>().at({1012, 554}).scale(-0.3, 0.3).z(6)) {
    addScenery();
    showTarget();

    listen({.began = [this](const Touch& touch) { popUps_.touched(touch); }});
    hud_.allInput(false);
    // Goes by the clock, not by the boy's arrival: once landed he needs another 11.1 s (2.5 + 5.1
    // + 3.5) before the pop-ups are started.
    hud_.after(15.0, &StarCount::openAllInput);
    flyAcross(boy_, {-10, 554}, member(&bannyhole_worksheet::landAtTheSide));
    sayInstruction(*this, "select the right answer popping up from the window.ogg");
}

void bannyhole_worksheet::addScenery() {
    add<Sprite>("Bunny_Hole_background.jpg").at(frame::centre).z(1);
    add<FlyingBirds>(std::array<Vec2, 3>{{{1174, 700}, {1224, 675}, {1274, 720}}}).z(2);
    // Windows 0 to 3 are the upper row and 4 to 7 the lower; popUpInAWindow draws its index from
    // these eight.
    for (const double y : {489.83, 301.14}) {
        for (const double x : {83.71, 280.38, 730.64, 936.3}) {
            windows_.push_back(&add<Sprite>(closedWindow).at({x, y}).z(3));
        }
    }
}

void bannyhole_worksheet::showTarget() {
    if (variant_.phonics) {
        add<HintVoice>(worksheet_, entry_.hintSound, 10.0);
        return;
    }
    Node& target = addItem(*this, entry_.kind, entry_.target, {{505, 438}, {511, 415}, paintAtRandom}).z(4);
    tintLetter(target);
    // The scale must be read before it is set to 0, or the sign would grow to nothing.
    const Action grow = scaleTo(1.0, target.scale());
    target.scale(0).run(entry_.kind == ItemKind::picture ? grow.eased(ease::backOut) : grow);
}

void bannyhole_worksheet::tintLetter(Node& item) const {
    if (variant_.hindi && entry_.kind == ItemKind::picture) item.tint(anyInk());
}

void bannyhole_worksheet::landAtTheSide() {
    land(boy_, {78, -20}, {0.3, 0.3}).then("Side_Idle");
    after(2.5, &bannyhole_worksheet::walkAlong);
}

void bannyhole_worksheet::walkAlong() {
    boy_.clearTracks().timeScale(0.7).play("Side_Walk_1").thenLoop("Side_Walk_2");
    boy_.run(moveTo(5.0, {489, -20}));
    footsteps_ = audio::loop("foot step on road.ogg", lifetime());
    // Just after the 5 s walk ends. The footsteps loop on through the next walk until
    // faceTheWindows stops them.
    after(5.1, &bannyhole_worksheet::walkToTheDoor);
}

void bannyhole_worksheet::walkToTheDoor() {
    boy_.clearTracks().play("Back_Walk_1").thenLoop("Back_Walk_2");
    boy_.run(together(moveTo(3.0, {499, 150}), scaleTo(3.0, 0.25)));
    boy_.idleEvery(randomInt(5, 6));
    after(3.5, &bannyhole_worksheet::faceTheWindows);
}

void bannyhole_worksheet::faceTheWindows() {
    audio::stop(footsteps_);
    boy_.clearTracks().play("All_Around").thenLoop("Idle");
    // A window is open for 0.5 + 2.0 = 2.5 s, so with 3.1 s between pop-ups it is shut before the
    // next one opens. An interval shorter than that would overwrite popUp_ while its item is still
    // showing.
    popUps_.startSending(3.1);
}

void bannyhole_worksheet::popUpInAWindow() {
    Sprite& window = windows_.at(randomInt(0, 7))->picture("Bunny_Hole_Window_Open.png");
    const Item& item = entry_.drawItem();
    const auto letter = [this](Label& word) {
        word.colour({0, 0, 255}).align(Align::centre, VerticalAlign::middle);
        if (variant_.numberName) word.dimensions({115, 0});
    };
    popUp_ = &addItem(*this, entry_.kind, item, {window.position(), window.position(), letter});
    popUpIsRight_ = item.tag == WindowEntry::rightTag;
    tintLetter(popUp_->z(4));
    popUps_.carry(*popUp_, popUpIsRight_);

    const Action grow = scaleTo(0.5, popUp_->scale());
    // The closing is a step of the item's own actions, so stopping them would leave the window
    // open.
    popUp_->scale(0).run(grow, delay(2.0), [this, &window] { closeWindow(window); });
}

void bannyhole_worksheet::closeWindow(Sprite& window) {
    // popUp_ becomes null before the node goes, so popUp() does not hand out a removed item.
    // popUpIsRight_ keeps its last value and means something only while popUp_ is set.
    std::exchange(popUp_, nullptr)->remove();
    window.picture(closedWindow);
}

PassingItems::Reply bannyhole_worksheet::accept(Node& item) {
    audio::play(entry_.rightSound);
    burst_.at(item.position()).restart();
    item.run(popUpFarewell());
    after(1.0, [] { praise(Praise::alone); });
    boy_.happyGesture();

    // Not a step of the item's own: its window may close, and take it away, before the farewell ends.
    return {.reopenAfter = 2.0, .countAfter = popUpFarewell().duration()};
}

void bannyhole_worksheet::celebrate() {
    celebration_.restart();
    hud_.completeNow();
}

PassingItems::Reply bannyhole_worksheet::refuse(Node& item) {
    boy_.sadGesture();
    item.run(wobble());
    // PassingItems was given no wrong sound, so the regret is spoken here, one second into the two
    // that the reply asks for.
    after(1.0, [] { regret(WrongSound::alone); });
    return {.reopenAfter = 2.0};
}

}  // namespace zuvo
