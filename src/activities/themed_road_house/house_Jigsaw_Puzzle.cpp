/*
 * Runs a jigsaw on the board of a `HouseFrame` and turns the game's events into sound, stars and
 * progress. `createScene` reads the record, and the constructor builds HUD, frame and game in that
 * order, as each needs the one before. Touches stay shut until the frame calls `touchesOpen`.
 * Door, board and handle then belong to the frame, which asks `won` before the handle may turn.
 */
#include "activities/themed_road_house/house_Jigsaw_Puzzle.h"

#include "app/hud/activity_feedback.h"

namespace zuvo {
ScenePtr house_Jigsaw_Puzzle::createScene(int number, Worksheet worksheet) {
    return makeScene<house_Jigsaw_Puzzle>(
        std::move(worksheet),
        readJigsawRecord(ActivityData("house_jigso_data.plist")[std::to_string(number)]));
}

// `won` reads `game_`, which is built after `frame_`; that holds because the frame asks at a tap,
// after construction. The finale opens the door at 6 s, before the companion turns towards it at
// 7.3 s, and hides the companion at 10.8 s, after the walk has ended at 10.3 s.
house_Jigsaw_Puzzle::house_Jigsaw_Puzzle(Worksheet worksheet, const JigsawRecord& record)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "house_lock_jigso").z(1000).slideGuideIn(670).hideCharacter()),
      frame_(add<HouseFrame>(*this, hud_, 5,
                             ThemeFrame::Hooks{.touchesOpen = hud_.member(&StarCount::openAllInput),
                                               .won = [this] { return game_.solved(); }},
                             HouseFrame::Panel::dimmed,
                             HouseFrame::Finale{.doorOpens = 6.0, .companionGone = 10.8})),
      game_(frame_.board(), record,
            {.pictureAt = {302, 336},
             .drop = JigsawDrop::glideHome,
             .reach = 50,
             .faintOpacity = 100,
             .piecesGrowIn = false,
             .cut = cutPictureNarrowPair,
             .revealWait = 0.5,
             .revealZ = 5},
            {.success = member(&house_Jigsaw_Puzzle::placed),
             .lastSuccess = [this] { solved(); },
             .miss = [this] { missed(); }}),
      burst_(add<Particles>("toolComplete.plist").at({153, 505}).z(5000).stop()) {
    putInFrame(*this, frame_, game_);
    frame_.flyIn();
    sayInstruction(*this, "Come on children.let’s solve this jigsaw puzzle.ogg");
    hud_.allInput(false);
}

void house_Jigsaw_Puzzle::placed(Vec2 place) {
    burst_.at(place).restart();
    after(0.1, praiseAnswer);
    frame_.showSuccess({}, successShare(game_.pieces().size()));
}

void house_Jigsaw_Puzzle::solved() {
    // The board waits 4 s and shrinks for 1 s, so it is gone at 5 s, just as `showFinale(5)`
    // brings the close-up. Change the two times together.
    frame_.putAwayBoard(4, scaleTo(1, 0).eased(ease::backIn));
    frame_.fallingStars().restart();
    frame_.showFinale(5);
}

void house_Jigsaw_Puzzle::missed() {
    hud_.countError();
    after(0.1, &house_Jigsaw_Puzzle::wrongSound);
}

void house_Jigsaw_Puzzle::wrongSound() {
    regret();
}

}  // namespace zuvo
