/*
 * Sets up a single-scene football game that ends after five goals. `createScene` reads the variant
 * and the entry, the constructor builds the star count and then the game, and `form` ties the last
 * goal back to the star count.
 */
#include "activities/character_worksheets/football_worksheet.h"

namespace zuvo {
namespace {

constexpr int goalsToWin = 5;

}  // namespace

ScenePtr football_worksheet::createScene(const ActivityKey& key, Worksheet worksheet) {
    const KeyPrefixVariant variant(key);
    const ItemEntry entry = readItemEntry(ActivityData("football_pop.plist")[key], variant);
    return makeScene<football_worksheet>(std::move(worksheet), variant, entry);
}

// The order of the members matters: the star count and the game both take `worksheet_`, and the
// game takes `hud_`.
football_worksheet::football_worksheet(Worksheet worksheet, const KeyPrefixVariant& variant,
                                       const ItemEntry& entry)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "football_worksheet").z(1000).slideGuideIn(670).hideCharacter()),
      game_(add<FootballGame>(*this, hud_, worksheet_, form(), variant, entry)) {
    // A phonics key has no board in the game, so the hint is what tells the child which ball to
    // look for.
    if (variant.phonics) add<HintVoice>(worksheet_, entry.hintSound, 10.0);
    sayInstruction(*this, "Select the right football and make a goal.ogg");
}

// The hold of 2.0 seconds outlasts the moves of `shootAt`, which add up to 1.8.
FootballForm football_worksheet::form() {
    return {.stadium = {.ground = {511, 384},
                        .groundZ = 6,
                        .stands = {512, 520},
                        .board = {911, 556},
                        .boardPicture = {904, 525},
                        .boardWord = {903, 510}},
            .boardWordColour = colours::yellow,
            .ballWordColour = [] { return colours::red; },
            .goals = goalsToWin,
            .holdAfterGoal = 2.0,
            .won = [this] { hud_.finish(3.0); }};
}

}  // namespace zuvo
