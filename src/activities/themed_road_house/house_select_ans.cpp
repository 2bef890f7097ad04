/*
 * Puts one question on the house's board. The door tap comes back through `opened`, which holds
 * the touches shut until the board has stood for a moment. A right answer goes to `answered`,
 * which fills the bar, sends the board away and brings the handle; a wrong one is counted and
 * followed by a sound.
 */
#include "activities/themed_road_house/house_select_ans.h"

#include "app/hud/activity_feedback.h"

namespace zuvo {

ScenePtr house_select_ans::createScene(const ActivityKey& key, Worksheet worksheet) {
    const ActivityData entry = ActivityData("house_QueAns.plist")[key];
    return makeScene<house_select_ans>(std::move(worksheet), readQuestion(entry, ColourChannels::asNamed));
}

house_select_ans::house_select_ans(Worksheet worksheet, const ThemedQuestion& question)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "New_House_QusAns").z(1000).slideGuideIn(670).hideCharacter()),
      frame_(add<HouseFrame>(*this, hud_, 5,
                             ThemeFrame::Hooks{.touchesOpen = hud_.member(&StarCount::openAllInput),
                                               .opened = [this] { doorOpened(); }})) {
    // `game_` is still empty here, so the frame gets a function that looks it up when asked.
    // Calling it before `emplace` below would reach into an empty optional.
    putInFrame(*this, frame_, [this] { return &*game_; });
    hud_.allInput(false);
    game_.emplace(frame_.board(), question,
                  ThemedReactions{.miss = [this] { missed(); }, .lastSuccess = [this] { answered(); }});
    frame_.flyIn();
    sayInstruction(*this, "can you find right answer.ogg");
    hud_.allInput(false);
}

// The board grows in over 3.5 s; the question waits a little longer.
void house_select_ans::doorOpened() {
    // This activity gives the frame no `won` hook, so the handle could answer while the first
    // close-up stands, 1.5 s to 2 s after the tap. Touches kept shut until 4 s pass over that
    // moment.
    hud_.allInput(false);
    hud_.after(4.0, &StarCount::openAllInput);
}

void house_select_ans::answered() {
    frame_.turnGears();
    // Gone at 3 + 0.4 = 3.4 s, before the handle appears at 4 s.
    frame_.putAwayBoard(3, together(scaleTo(0.4, 0), rotateBy(0.4, -360)));
    after(0.2, &house_select_ans::praiseAlone);
    frame_.fallingStars().restart();
    frame_.bar().run(progressTo(1, 100));
    frame_.showFinale(4);
}

void house_select_ans::missed() {
    hud_.countError();
    after(0.2, &house_select_ans::wrongSoundAlone);
}

void house_select_ans::praiseAlone() {
    praise(Praise::alone);
}

void house_select_ans::wrongSoundAlone() {
    regret(WrongSound::alone);
}

}  // namespace zuvo
