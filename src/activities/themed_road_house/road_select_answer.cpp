/*
 * Builds a scene around one question: the board spins in, the companion lands, and then the
 * touches open. A wrong answer is counted and followed by a sound, while the right one fills the
 * road, clears the board and starts the finale. The HUD's input is switched on from the start, and
 * only its own listener is held back until the companion has landed.
 */
#include "activities/themed_road_house/road_select_answer.h"

#include "app/hud/activity_feedback.h"
#include "engine/render/sprite.h"

namespace zuvo {

ScenePtr road_select_answer::createScene(const ActivityKey& key, Worksheet worksheet) {
    const ActivityData entry = ActivityData("road_QueAns.plist")[key];
    return makeScene<road_select_answer>(std::move(worksheet), readQuestion(entry, ColourChannels::asNamed));
}

road_select_answer::road_select_answer(Worksheet worksheet, const ThemedQuestion& question)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "new_road_select_answer")
               .z(10)
               .slideGuideIn(670)
               .hideCharacter()),
      frame_(add<RoadFrame>(*this, hud_, RoadScenery::fixedClouds, RoadBoard{.z = 5, .panelAt = {753, 330}},
                            ThemeFrame::Hooks{.touchesOpen = hud_.member(&StarCount::openOwnListener)})),
      fallingStars_(add<Particles>("fallingstar.plist").at({512, 384}).z(50).stop()) {
    // The frame gets a lookup and not the game itself, because game_ is still empty here and is
    // filled below; until then the lookup gives null.
    putInFrame(*this, frame_, [this] { return game_ ? &*game_ : nullptr; });
    hud_.allInput(true);

    frame_.board().run(delay(1), together(scaleTo(0.4, 1), rotateBy(0.4, 360)));
    game_.emplace(frame_.board(), question,
                  ThemedReactions{.miss = [this] { missed(); }, .lastSuccess = [this] { answered(); }});

    frame_.flyIn();
    sayInstruction(*this, "can you find right answer.ogg");
    hud_.ownListener(false);
}

void road_select_answer::answered() {
    // The one answer lays the whole road, slowly.
    frame_.showSuccess({.duration = 3}, 100);
    // The board begins to leave at 2 seconds, together with the walk, and unwinds the turn it came
    // in with.
    frame_.board().run(delay(2), together(scaleTo(0.4, 0), rotateBy(0.4, -360)));
    after(0.5, praiseAnswer);
    fallingStars_.restart();
    frame_.showFinale(2);
}

void road_select_answer::missed() {
    hud_.countError();
    after(1.0, &road_select_answer::wrongSound);
}

void road_select_answer::wrongSound() {
    regret();
}

}  // namespace zuvo
