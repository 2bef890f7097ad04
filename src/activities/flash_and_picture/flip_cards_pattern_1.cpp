/*
 * Builds a memory board from a data record. createScene checks the record, looks up a card grid by
 * its number of pairs and hands both to the constructor. Turning and matching are left to game_,
 * which gets touch points from the listener and answers through the callbacks made in reactions().
 * These dim a found pair, move the bar and report to hud_. Since reactions() binds to hud_, that
 * member has to be set up before game_.
 */
#include "activities/flash_and_picture/flip_cards_pattern_1.h"

#include <fmt/core.h>

#include <cmath>
#include <map>

#include "app/hud/activity_feedback.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

// The key is the number of pairs, so a grid holds twice as many cards: 6 pairs are 12 cards, 3
// rows of 4. Counts without an entry, such as 7 or 11, do not pass the check in createScene.
const std::map<int, CardGrid> gridsByPairCount{
    {2, {.columns = 2, .first = {432, 450}, .step = {155, -140}}},
    {3, {.columns = 3, .first = {360, 450}, .step = {155, -140}}},
    {4, {.columns = 4, .first = {287, 450}, .step = {148, -140}}},
    {5, {.columns = 5, .first = {220, 450}, .step = {148, -140}}},
    {6, {.columns = 4, .first = {360, 568}, .step = {148, -140}}},
    {8, {.columns = 4, .first = {287, 568}, .step = {148, -140}}},
    {9, {.columns = 6, .first = {140, 520}, .step = {148, -140}}},
    {10, {.columns = 5, .first = {210, 568}, .step = {148, -140}}},
    {12, {.columns = 6, .first = {140, 568}, .step = {148, -140}}},
};

Colour textColour(const CardEntry& entry) {
    static const std::map<std::string, Colour> named{
        {"RED", colours::red},     {"BLUE", colours::blue},     {"PINK", colours::magenta},
        {"GREEN", {22, 150, 105}}, {"YELLOW", colours::yellow}, {"ORANGE", colours::orange},
        {"PURPLE", {128, 0, 128}},
    };
    // The lookup is exact, capitals included. A word outside the list, or no word at all, gives
    // black.
    const auto found = named.find(entry.colourWord.value_or(""));
    return found == named.end() ? colours::black : found->second;
}

float fittedScale(const CardEntry&, const Sprite& face) {
    return StarCount::scaleToFit(face, 115, 115);
}

// An entry without text still yields a label, an empty one; dimAndStay sets the opacity of both
// labels without asking. A fraction in the size is cut off: 40.7 becomes 40.
std::unique_ptr<Label> labelOf(const CardEntry& entry) {
    auto label = std::make_unique<Label>(entry.text.value_or(""), "arial.ttf", std::trunc(entry.size));
    label->colour(textColour(entry));
    return label;
}

MemoryCardGame::Look lookOn(const CardGrid& grid) {
    return {.grid = grid,
            .back = fmt::format("FlipCard_back_icon_{}.png", randomInt(1, 6)),
            .backZ = 10,
            .plate = "FlipCard_blank_icon.png",
            .faceScale = fittedScale,
            .label = labelOf};
}

}  // namespace

ScenePtr FlipCards_Pattern_1::createScene(const ActivityKey& key, Worksheet worksheet) {
    const ActivityData data = ActivityData("Flip_The_Cards.plist")[key];
    const MemoryCardRecord record = readMemoryCardRecord(data);
    // Has to come before at() below, which throws for a count the map lacks.
    data.require(gridsByPairCount.contains(record.pairCount()), "has a number of pairs that fits no layout");
    for (const CardEntry& card : record.cards) {
        data.require(!card.text || card.colourWord, "has a text card without a colour");
    }
    return makeScene<FlipCards_Pattern_1>(std::move(worksheet), record,
                                          gridsByPairCount.at(record.pairCount()));
}

FlipCards_Pattern_1::FlipCards_Pattern_1(Worksheet worksheet, MemoryCardRecord record, const CardGrid& grid)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "Tijori_Worksheet_MatchCard").z(100).hideCharacter()),
      game_(*this, std::move(record), lookOn(grid), reactions()),
      bar_(add<ProgressBar>("FlipCard_progress.png", Vec2{0, 0}, Vec2{1, 0}).at({479, 43})),
      stepSparkle_(add<Particles>("sparkles (1).plist").at({495, 42}).z(50).stop()),
      fullSparkle_(add<Particles>("sparkles (1).plist").at({707, 42}).z(50).stop()) {
    add<Sprite>("Flip_card_BG.jpg").at(frame::centre);
    add<Sprite>("FlipCard_progress_bg.png").at({485, 43}).z(10);
    bar_.z(10);  // last among its equals, and so over its background

    listen({.began = [this](const Touch& touch) { game_.turnCardAt(touch.point); }});
    hud_.allInput(true);
    sayInstruction(*this, "Flip the card and match with correct answer.ogg", 1.5);
}

MemoryCardGame::Reactions FlipCards_Pattern_1::reactions() {
    return {.gate = hud_.member(&StarCount::ownListener),
            .success = member(&FlipCards_Pattern_1::advanceBar),
            .lastSuccess = [this] { hud_.finish(2.0); },
            .sparkle = praiseAnswer,
            .miss = [this] { hud_.countError(); },
            .leave = member(&FlipCards_Pattern_1::dimAndStay)};
}

void FlipCards_Pattern_1::dimAndStay(MemoryCard& first, MemoryCard& second) {
    first.face->opacity(160);
    first.label->opacity(160);
    second.face->opacity(150);
    second.label->opacity(160);
    // The same switch is the gate that reactions() hands to the game. The pair is dealt with here,
    // so touches are let through again.
    hud_.ownListener(true);
}

void FlipCards_Pattern_1::advanceBar() {
    // Integer division drops the remainder: 3 pairs give 33 each and end at 99, 8 pairs give 12
    // each and end at 96.
    const int share = 100 / game_.record().pairCount();
    // completeBar reads the percentage, so it has to come after progressTo.
    bar_.run(delay(1.6), member(&FlipCards_Pattern_1::progressParticle),
             progressTo(0.6, bar_.percentage() + static_cast<float>(share)),
             member(&FlipCards_Pattern_1::completeBar));
}

void FlipCards_Pattern_1::progressParticle() {
    stepSparkle_.restart();
}

// Whole shares need not add up to 100.
void FlipCards_Pattern_1::completeBar() {
    // With the grids above, the full set of shares comes to at least 96, and one share fewer to at
    // most 90 (10 pairs, nine shares of 10). So 95 tells the last share from the others.
    if (bar_.percentage() <= 95) return;
    bar_.percentage(100);
    fullSparkle_.restart();
}

}  // namespace zuvo
