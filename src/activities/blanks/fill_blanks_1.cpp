/*
 * Sets out one look of the sentence-blank game as a constant table and runs the shared game on it.
 * createScene reads the entry from the table's data file, and the constructor passes the table,
 * the HUD, the keys and the entry to game_. The scene adds no play of its own; it only gives the
 * game a callback that yields the scene for the next key.
 */
#include "activities/blanks/fill_blanks_1.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zuvo {
namespace {

// The keys whose sentences are written in Hindi.
constexpr std::array<std::string_view, 6> hindiKeys{"hindi_word_1", "hindi_word_2",     "hindi_word_3",
                                                    "hindi_word_4", "WORD_HINDI_MIX_1", "WORD_HINDI_MIX_2"};

const SentenceBlanksStage stage{
    .dataFile = "fill_blanks_type1.plist",
    .background = "Fill_in_the_Blanck_1_background.jpg",
    .backgroundZ = 0,
    .font = [](const ActivityKey& key) -> std::string {
        // The whole key must match, case included: hindi_word_1 gets the Hindi font, while a key
        // not in the list, such as hindi_word_5, gets cars.ttf.
        return std::ranges::find(hindiKeys, key) != hindiKeys.end() ? "Kruti_Dev_010.ttf" : "cars.ttf";
    },
    .sentenceColour = {0, 76, 196},
    .sentenceZ = 0,
    .sentenceWait = 0,
    .slotXs = {281.38, 492.03, 702.69, 909.35},
    .slotY = 96.47,
    .button = "fill_blank_Button_1.png",
    .buttonZ = 0,
    .answerZ = 0,
    .arrival = SentenceBlanksStage::Arrival::rise,
    .answerColour = colours::white,
    .markerScale = [](const ActivityKey&) { return 0.3f; },
    .heldColour = Colour{0, 76, 196},
    .heldScale = 0.9f,
    .heldZ = 1000,
    .placedColour = {0, 76, 196},
    .placedScale = [](const SentenceBlanksEntry&, int) { return 1.0f; },
    .filledGapVanishes = false,
    .wrongColour = colours::white,
    .wrongReturn = 0.3,
    .strayColour = colours::white,
    .fallingStars = true,
};

}  // namespace

const SentenceBlanksStage& fill_blanks_1::description() {
    return stage;
}

ScenePtr fill_blanks_1::createScene(const ActivityKeyList& keys, std::size_t index, Worksheet worksheet) {
    return makeKeyListScene<fill_blanks_1>(keys, index, std::move(worksheet), stage.dataFile,
                                           readSentenceBlanksEntry);
}

// Members are built in the order the class declares them, so keys_, worksheet_ and hud_ must stay
// ahead of game_, which takes or uses them.
fill_blanks_1::fill_blanks_1(Worksheet worksheet, KeyListWalker keys, SentenceBlanksEntry entry)
    : keys_(std::move(keys)),
      worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "SentenceMaking").z(1050).slideGuideIn(670).hideCharacter()),
      game_(*this, hud_, stage, keys_, std::move(entry),
            [this] { return keys_.next<fill_blanks_1>(worksheet_); }) {}

}  // namespace zuvo
