/*
 * Plays a list of keys as a chain of scenes, one goal in each. `createScene` picks the entry at
 * `index`; the goal calls `nextKeyOrCheer`, which either opens the scene of the next index or,
 * after the last key, celebrates and completes the worksheet.
 */
#include "activities/character_worksheets/football_worksheet_blank.h"

#include "activities/common/flying_birds.h"
#include "activities/common/ink.h"
#include "app/hud/activity_feedback.h"
#include "app/navigation.h"

namespace zuvo {
namespace {

// Serves both the reading of the entries and the game, so that the two agree on what is shown.
KeyPrefixVariant plainGame() {
    return KeyPrefixVariant("");
}

}  // namespace

ScenePtr football_worksheet_blank::createScene(const ActivityKeyList& keys, std::size_t index,
                                               Worksheet worksheet) {
    // Stops an empty list too, as index 0 is not below size 0, before `entries.at(index)` is
    // reached.
    if (index >= keys.size()) throw WorksheetUnavailable("its key list is empty");
    // `favoursFirst` makes the first item common: with a `maxImage` of 3, the draws 0, 1 and 3 all
    // give item 0, and 2 gives item 2.
    const auto entries = readEntries("football_pop_blank.plist", keys, [](const ActivityData& data) {
        return readItemEntry(data, plainGame(), ItemDraw::favoursFirst);
    });
    return makeScene<football_worksheet_blank>(std::move(worksheet), keys, index, entries.at(index));
}

football_worksheet_blank::football_worksheet_blank(Worksheet worksheet, ActivityKeyList keys,
                                                   std::size_t index, const ItemEntry& entry)
    : keys_(std::move(keys)),
      index_(index),
      worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "football_worksheet").z(1000).slideGuideIn(670).hideCharacter()),
      game_(add<FootballGame>(*this, hud_, worksheet_, form(), plainGame(), entry)),
      fallingStars_(add<Particles>("fallingstar.plist").at(frame::centre).z(1000).duration(1.5).stop()) {
    game_.add<FlyingBirds>(std::array<Vec2, 3>{{{1174, 690}, {1224, 645}, {1274, 680}}}).z(2);
    // Said in the first scene alone, so that the child does not hear it again at each key.
    if (index_ == 0) sayInstruction(*this, "hit the right football and complete the word.ogg");
}

// `anyInk()` is called once for the board's word, while `anyInk` is handed over as a function and
// asked anew for each word on a ball.
FootballForm football_worksheet_blank::form() {
    return {.stadium = {.ground = {511, 181},
                        .groundZ = 2,
                        .stands = {521, 520},
                        .board = {887, 476},
                        .boardPicture = {885, 529},
                        .boardWord = {889, 518}},
            .boardWordColour = anyInk(),  // dark, on the board's pale screen
            .ballWordColour = anyInk,
            .goals = 1,
            .won = [this] { after(4.0, &football_worksheet_blank::nextKeyOrCheer); }};
}

void football_worksheet_blank::nextKeyOrCheer() {
    // With three keys, indexes 0 and 1 lead on and 2 falls through to the cheer. `continued()`
    // hands the worksheet on to the next scene.
    if (index_ + 1 < keys_.size())
        return navigation::toActivity(
            [this] { return createScene(keys_, index_ + 1, worksheet_.continued()); });
    game_.cheer();
    fallingStars_.restart();
    hud_.completeNow();
}

}  // namespace zuvo
