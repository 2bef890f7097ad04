/*
 * Runs the shared sentence-blank game on its own table of looks, between two characters loaded
 * from their own skeletons. The table's functions choose font and marker size from the key, and
 * the size of a placed word from the entry. The game's callbacks make both children react together
 * to a right or wrong word and cheer again when the last key is done. Both start high up, and
 * jumpIn brings them down.
 */
#include "activities/blanks/fill_blanks_type_3.h"

#include "engine/base/random.h"

namespace zuvo {
namespace {

constexpr Colour blue{0, 76, 196};

bool beginsWithAny(const ActivityKey& key, std::initializer_list<std::string_view> stems) {
    return std::ranges::any_of(stems, [&](std::string_view stem) { return key.starts_with(stem); });
}

const SentenceBlanksStage stage{
    .dataFile = "fill_blanks_type3.plist",
    .background = "Fill_in_the_Blanck_3_background.jpg",
    .backgroundZ = 1,
    .font = [](const ActivityKey& key) -> std::string {
        // HINDI in capitals may stand anywhere in the key; a key with hindi in small letters gets
        // cars.ttf.
        return key.find("HINDI") != std::string::npos ? "arial.ttf" : "cars.ttf";
    },
    .sentenceColour = blue,
    .sentenceZ = 3,
    .sentenceWait = 0.5,
    .slotXs = {169, 399, 627, 855},
    .slotY = 120,
    .button = "fill_blank_Button_1.png",
    .buttonZ = 3,
    .answerZ = 4,
    .arrival = SentenceBlanksStage::Arrival::riseAndSpin,
    .answerColour = colours::white,
    .markerScale =
        [](const ActivityKey& key) {
            // Only the start of the key counts: WORD_1 gives 0.5, but MIX_WORD gives 0.9.
            return beginsWithAny(key, {"WORD", "ADD", "SUB"}) ? 0.5f : 0.9f;
        },
    .heldColour = std::nullopt,
    .heldScale = std::nullopt,
    .heldZ = 1000,
    .placedColour = blue,
    // The placed word shows at the sentence's own size.
    .placedScale =
        [](const SentenceBlanksEntry& entry, int answer) {
            // Answers count from 1, so answer 1 reads entry 0, and a number outside the list
            // throws. A sentence at 40 with an answer at 80 gives 0.5; without the casts,
            // whole-number division could give 0.
            return static_cast<float>(entry.fontSize) / static_cast<float>(entry.answerSizes.at(answer - 1));
        },
    .filledGapVanishes = true,
    .wrongColour = std::nullopt,
    .wrongReturn = 0.5,
    .strayColour = std::nullopt,
    .fallingStars = false,
};

}  // namespace

const SentenceBlanksStage& fill_blanks_type_3::description() {
    return stage;
}

ScenePtr fill_blanks_type_3::createScene(const ActivityKeyList& keys, std::size_t index,
                                         Worksheet worksheet) {
    return makeKeyListScene<fill_blanks_type_3>(keys, index, std::move(worksheet), stage.dataFile,
                                                readSentenceBlanksEntry);
}

// game_ is built before boy_ and girl_, so its callbacks must not run until the constructor is
// through.
fill_blanks_type_3::fill_blanks_type_3(Worksheet worksheet, KeyListWalker keys, SentenceBlanksEntry entry)
    : keys_(std::move(keys)),
      worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "SentenceMaking").z(1050).slideGuideIn(670).hideCharacter()),
      game_(*this, hud_, stage, keys_, std::move(entry),
            [this] { return keys_.next<fill_blanks_type_3>(worksheet_); },
            {.right =
                 [this] {
                     boyHappy();
                     girlHappy();
                 },
             .wrong =
                 [this] {
                     boySad();
                     girlSad();
                 },
             .lastKeyDone =
                 [this] {
                     boyHappy();
                     girlHappy();
                 }}),
      boy_(add<ActivityCharacter>(loadSkeleton("Boy.json", "Boy.atlas"), IdleGestures::withoutWave)
               .at({97, 1200})
               .scale(0.6)
               .z(2)),
      girl_(add<ActivityCharacter>(loadSkeleton("Girl.json", "Girl.atlas"), IdleGestures::withoutWave)
                .at({929, 1200})
                .scale(0.6)
                .z(2)) {
    // The popup grows from its anchor, near the lower left corner, and at z 2 lies between the
    // table's 1 for the background and 3 for the sentence and buttons.
    add<Sprite>("Fill_in_the_Blanck_3_Popup.png")
        .anchor({0.3, 0.1})
        .at({383.21, 303.13})
        .z(2)
        .scale(0)
        .run(scaleTo(1.0, 1).eased(ease::backOut));
    boy_.loop("Idle");
    girl_.loop("Idle");
    after(0.2, &fill_blanks_type_3::jumpIn);
}

void fill_blanks_type_3::jumpIn() {
    for (ActivityCharacter* child : {&boy_, &girl_}) {
        // Each child keeps its own x and falls to the same height; each also draws its own idle
        // interval, so the two need not fidget in step.
        child->run(moveTo(1.0, {child->position().x, 179}));
        child->clearTracks().play("Idle_Land").then("All_Around").then("Idle");
        child->idleEvery(randomInt(3, 5));
    }
}

// The girl's sorry gestures rest the other way round from the boy's.
void fill_blanks_type_3::girlSad() {
    // One draw settles both the gesture and the loop after it, so Tap_4_Angry is followed by
    // Idle_EB and Tap_3_No by Idle, never crosswise.
    const bool odd = rng::odd();
    girl_.clearTracks().play(odd ? "Tap_4_Angry" : "Tap_3_No").thenLoop(odd ? "Idle_EB" : "Idle");
    girl_.idleEvery(randomInt(5, 6));
}

}  // namespace zuvo
