/*
 * Runs the shared sentence-blank game on its own table of looks and adds a character that answers
 * each result. The game reports right and wrong words through two callbacks, which pass them to
 * the character as gestures. The character is placed high up at first, and jumpIn brings it down
 * half a second after the scene is built.
 */
#include "activities/blanks/fill_blanks_type_2.h"

#include "engine/base/random.h"

namespace zuvo {
namespace {

constexpr Colour brown{177, 74, 35};

const SentenceBlanksStage stage{
    .dataFile = "fill_blanks_type2.plist",
    .background = "Fill_in_the_Blanck_2_background.jpg",
    .backgroundZ = 0,
    .font = [](const ActivityKey&) -> std::string { return "cars.ttf"; },
    .sentenceColour = colours::white,
    .sentenceZ = 0,
    .sentenceWait = 0,
    .slotXs = {169, 399, 627, 855},
    .slotY = 120,
    .button = "blank_Button.png",
    .buttonZ = 0,
    .answerZ = 0,
    .arrival = SentenceBlanksStage::Arrival::grow,
    .answerColour = brown,
    .markerScale = [](const ActivityKey&) { return 0.33f; },
    .heldColour = std::nullopt,
    .heldScale = 0.9f,
    .heldZ = 500,
    .placedColour = colours::white,
    .placedScale = [](const SentenceBlanksEntry&, int) { return 0.65f; },
    .filledGapVanishes = false,
    .wrongColour = brown,
    .wrongReturn = 0.5,
    .strayColour = std::nullopt,
    .fallingStars = true,
};

}  // namespace

const SentenceBlanksStage& fill_blanks_type_2::description() {
    return stage;
}

ScenePtr fill_blanks_type_2::createScene(const ActivityKeyList& keys, std::size_t index,
                                         Worksheet worksheet) {
    return makeKeyListScene<fill_blanks_type_2>(keys, index, std::move(worksheet), stage.dataFile,
                                                readSentenceBlanksEntry);
}

// game_ is built before character_, so the game must not call right or wrong until the constructor
// is through. The callbacks reach the character through this, not through a copy.
fill_blanks_type_2::fill_blanks_type_2(Worksheet worksheet, KeyListWalker keys, SentenceBlanksEntry entry)
    : keys_(std::move(keys)),
      worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "SentenceMaking").z(1050).slideGuideIn(670).hideCharacter()),
      game_(*this, hud_, stage, keys_, std::move(entry),
            [this] { return keys_.next<fill_blanks_type_2>(worksheet_); },
            {.right = [this] { character_.happyGesture(); }, .wrong = [this] { character_.sadGesture(); }}),
      character_(add<ActivityCharacter>(IdleGestures::all).at({143, 1330}).scale(-0.35, 0.35).z(6)) {
    character_.loop("Idle");
    after(0.5, &fill_blanks_type_2::jumpIn);
}

void fill_blanks_type_2::jumpIn() {
    character_.run(moveTo(1.0, {143, 300}));
    // The tracks are cleared first to drop the Idle loop begun in the constructor. The landing
    // plays during the one-second fall from 1330 to 300, and Idle closes the chain.
    character_.clearTracks().play("Idle_Land").then("All_Around").then("Idle");
    character_.idleEvery(randomInt(3, 5));
}

}  // namespace zuvo
