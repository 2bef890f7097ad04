/*
 * Runs a memory-card game on the pot's board and turns each outcome the game reports into HUD, bar
 * and card movement. The constructor builds the HUD, then the frame that needs it, then the game
 * on the frame's board. After the tap on the cap, capTapped opens input on a timer. From there the
 * game drives: meet brings a pair together, jumpAway removes it and reopens input, and the last
 * success starts the frame's finale.
 */
#include "activities/themed_pot_truck/Tijori_Matching_Card.h"

#include "app/hud/activity_feedback.h"
#include "engine/audio/audio.h"

namespace zuvo {
namespace {

// A card's number is the size that its picture fits, or its word's font size.
MemoryCardGame::Look potLook() {
    return {
        .grid = {.columns = 4, .first = {387, 576}, .step = {117, -117}},
        .back = "Flash_Card_Butons.png",
        .backZ = 1,
        .plate = "Flash_Card_Face.png",
        .faceScale = [](const CardEntry& entry,
                        const Sprite& face) { return StarCount::scaleToFit(face, entry.size, entry.size); },
        .label =
            [](const CardEntry& entry) {
                auto label = std::make_unique<Label>(entry.text.value_or(""), "GROBOLD.ttf", entry.size);
                label->colour({254, 88, 130});
                return label;
            }};
}

// Each pair fills a tenth of the bar, whatever the board holds, once it has jumped onto the bar's button.
constexpr ProgressStep cardStep{.wait = 2.6, .duration = 0.6};

}  // namespace

ScenePtr Tijori_Matching_Card::createScene(const ActivityKey& key, Worksheet worksheet) {
    return makeScene<Tijori_Matching_Card>(std::move(worksheet),
                                           readThemedCards(ActivityData("tijori_Maching_Card.plist")[key]));
}

Tijori_Matching_Card::Tijori_Matching_Card(Worksheet worksheet, MemoryCardRecord record)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "Tijori_Worksheet_MatchCard").z(50).slideGuideIn(660)),
      frame_(add<PotFrame>(
          *this, hud_,
          PotFrame::Style{
              .panelCover = "Panal_UP.png", .progressSparkleAt = {949, 123}, .completeSparkleAt = {905, 425}},
          ThemeFrame::Hooks{.boardOpened = [this] { capTapped(); }})) {
    game_.emplace(frame_.board(), std::move(record), potLook(), reactions());
    // A success restarts an emitter that addSparkles creates, so this has to come before the first
    // pair can be found.
    frame_.addSparkles();
    putInFrame(*this, frame_, *game_);
}

MemoryCardGame::Reactions Tijori_Matching_Card::reactions() {
    return {.gate = hud_.member(&StarCount::allInput),
            .success =
                [this] {
                    hud_.clapAfter(0);
                    frame_.showSuccess(cardStep, 10);
                },
            .lastSuccess = [this] { frame_.showFinale(4); },
            .sparkle = [] { praiseAnswer(); },
            .meet = member(&Tijori_Matching_Card::meet),
            .miss =
                [this] {
                    hud_.countError();
                    hud_.sadAfter(0);
                },
            .leave = member(&Tijori_Matching_Card::jumpAway)};
}

void Tijori_Matching_Card::capTapped() {
    hud_.allInput(false);
    // The board waits 0.6 s and grows for 0.9 s, so it stands at 1.5 s; input opens half a second
    // later.
    hud_.after(2.0, &StarCount::allInputThroughFinale);
    after(0.5, [] { audio::play("Flip the card and match with correct answer.ogg"); });
}

void Tijori_Matching_Card::meet(MemoryCard& first, MemoryCard& second) {
    // Both faces end at the midpoint: cards at x 387 and 621 move by 117 and -117 to 504.
    const Vec2 middle = (first.face->position() + second.face->position()) * 0.5f;
    for (MemoryCard* card : {&first, &second}) {
        card->face->run(moveBy(0.5, middle - card->face->position()).eased(ease::backOut));
    }
}

// Both cards jump onto the bar's button and spin away; the board opens again as they go.
void Tijori_Matching_Card::jumpAway(MemoryCard& first, MemoryCard& second) {
    // The lower the second card lies, the higher the jump: from y 459 it is 117 more than from
    // 576. One height serves both cards, so the pair flies together.
    const float height = frame::size.height - second.back.position().y;
    for (MemoryCard* card : {&first, &second}) {
        card->face->run(together(jumpTo(0.7, barButton, height, 1), scaleTo(0.7, card->faceScale - 0.1f)),
                        together(rotateBy(0.4, 650), scaleTo(0.4, 0).eased(ease::backIn)));
    }
    // The jump of 0.7 s and the spin of 0.4 s end at 1.1 s; this delay has to follow if either
    // changes.
    second.back.run(delay(1.1), [this] { hud_.allInputThroughFinale(); });  // after every pair, the last too
}

}  // namespace zuvo
