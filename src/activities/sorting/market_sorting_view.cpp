/*
 * Plays a fixed chain of animations that leads to Market_View. Each step starts the walker's next
 * animation and arranges the step after it, at the end of a move or by a timer, so a step that
 * arranged nothing would leave the scene standing. The worksheet and the key are only carried
 * through to the next scene.
 */
#include "activities/sorting/market_sorting_view.h"

#include "activities/sorting/market_view.h"
#include "app/navigation.h"
#include "app/shared_state/characters.h"
#include "engine/render/sprite.h"

namespace zuvo {

ScenePtr Market_Sorting_View::createScene(const ActivityKey& key, Worksheet worksheet) {
    // The market's entry is checked at the door, so that one it cannot play is refused before the walk.
    readMarketEntry(ActivityData("Market_Sorting.plist")[key]);
    return makeScene<Market_Sorting_View>(std::move(worksheet), key);
}

Market_Sorting_View::Market_Sorting_View(Worksheet worksheet, ActivityKey key)
    : worksheet_(std::move(worksheet)),
      key_(std::move(key)),
      door_(addView()),
      walker_(add<Skeleton>(chosenCharacter()).at({1012, 554}).scale(-0.35, 0.35).z(4)) {
    // The negative x scale mirrors the walker for the flight to the left; jumpIn sets 0.35 on both
    // axes and so turns it round before it walks to the right.
    walker_.loop("Side_Fly");
    walker_.run(moveTo(3.0, {-10, 554}), member(&Market_Sorting_View::jumpIn));
    listen({});  // touches change nothing here
}

Sprite& Market_Sorting_View::addView() {
    Layer& view = add<Layer>().z(0);
    view.add<Sprite>("01_Soating_1_Bg_Start_View.jpg").at(frame::centre);
    return view.add<Sprite>("01_Soating_1_Door.png").at({512, 370});
}

void Market_Sorting_View::jumpIn() {
    walker_.clearTracks().play("Idle_Land").then("All_Around").then("Side_Idle");
    walker_.scale(0.35).run(together(moveTo(1.0, {78, -20}), scaleTo(1.0, 0.55)));
    after(1.2, &Market_Sorting_View::boyWalksSideways);
}

void Market_Sorting_View::boyWalksSideways() {
    walker_.clearTracks().timeScale(0.7).play("Side_Walk_1").thenLoop("Side_Walk_2");
    walker_.run(moveTo(5.0, {500, -20}), member(&Market_Sorting_View::boyTurnsBack));
    footsteps_ = audio::loop("foot step on road.ogg", lifetime());
}

void Market_Sorting_View::boyTurnsBack() {
    walker_.clearTracks().timeScale(0.9).play("Back_Walk_1").thenLoop("Back_Walk_2");
    walker_.run(together(moveTo(6.0, {500, 250}), scaleTo(6.0, 0.3)));
    // The timer outlasts the six-second walk by 0.3 s, so the walker has arrived before it stands
    // still.
    after(6.3, &Market_Sorting_View::boyStandsSideways);
}

void Market_Sorting_View::boyStandsSideways() {
    walker_.clearTracks().loop("Side_Idle_EB");
    after(1.0, &Market_Sorting_View::boyHides);
}

void Market_Sorting_View::boyHides() {
    walker_.hide();
    door_.hide();
    // The footsteps are a loop started in boyWalksSideways; they sound through both walks and the
    // pause until they are stopped here.
    audio::stop(footsteps_);
    navigation::toActivity([this] { return Market_View::createScene(key_, worksheet_.continued()); });
}

}  // namespace zuvo
