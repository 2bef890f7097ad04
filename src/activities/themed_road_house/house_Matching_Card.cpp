/*
 * Runs a memory game on the house's board and answers it through the functions given by
 * `reactions`. A matched pair goes to `pairFound`, which counts it and feeds the bar, while
 * `jumpAway` throws the two cards to the key. `lastPairFound` fills the bar and calls the handle
 * back. The count in `found_` decides, through the `won` hook, whether that handle may turn.
 */
#include "activities/themed_road_house/house_Matching_Card.h"

#include "activities/themed_road_house/themed_cards.h"
#include "app/hud/activity_feedback.h"

namespace zuvo {
namespace {

constexpr Vec2 underTheKey{598, 77};

}  // namespace

ScenePtr house_Matching_Card::createScene(const ActivityKey& key, Worksheet worksheet) {
    return makeScene<house_Matching_Card>(std::move(worksheet),
                                          readThemedCards(ActivityData("house_match_card.plist")[key]));
}

house_Matching_Card::house_Matching_Card(Worksheet worksheet, MemoryCardRecord record)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "lock_open_1").z(100).slideGuideIn(670).hideCharacter()),
      frame_(add<HouseFrame>(*this, hud_, 10,
                             ThemeFrame::Hooks{.touchesOpen = hud_.member(&StarCount::openAllInput),
                                               .won = [this] { return allFound(); }},
                             HouseFrame::Panel::cardFrame)),
      game_(frame_.board(), std::move(record), themedCardLook(96), reactions()) {
    putInFrame(*this, frame_, game_);
    frame_.flyIn();
    sayInstruction(*this, "Flip the card and match with correct answer.ogg");
    hud_.allInput(false);
}

MemoryCardGame::Reactions house_Matching_Card::reactions() {
    return {.gate = hud_.member(&StarCount::allInput),
            .success = member(&house_Matching_Card::pairFound),
            .lastSuccess = member(&house_Matching_Card::lastPairFound),
            .sparkle = [] {},
            .miss = [this] { hud_.countError(); },
            .leave = member(&house_Matching_Card::jumpAway)};
}

// Each pair adds a tenth, whatever their number, once the cards have reached the key; the last one fills the
// bar.
void house_Matching_Card::pairFound() {
    frame_.showSuccess({.wait = 2.6, .duration = 0.6, .flourish = false}, 10);
    after(2.0, praiseAnswer);
    // `found_` rises here and nowhere else, so the last pair must pass through here too, or
    // `allFound` stays false and the handle stays locked. The key does not spin on that pair, as
    // `lastPairFound` makes it hop.
    if (++found_ < game_.record().pairCount()) frame_.lockKey().run(delay(2.5), rotateBy(1, 360));
}

void house_Matching_Card::lastPairFound() {
    // Tenths can leave the bar far short: three pairs make 30. So the last filling aims at 100
    // itself, from 3 s to 4 s, and the praise follows before the handle comes at 5 s.
    frame_.bar().run(delay(3), progressTo(1, 100), [this] { praiseTheEnd(frame_.fallingStars()); });
    frame_.hopKey(3);
    frame_.showFinale(5);
}

void house_Matching_Card::jumpAway(MemoryCard& first, MemoryCard& second) {
    const Action spinAway = together(rotateBy(0.4, 650), scaleTo(0.4, 0).eased(ease::backIn));
    for (MemoryCard* card : {&first, &second}) {
        // The lower a card lies, the higher it is thrown: a face at y 400 gets an arc of 168, one
        // at y 200 an arc of 368.
        const float height = 568 - card->face->position().y;
        card->face->run(together(jumpTo(0.7, underTheKey, height, 1), scaleTo(0.7, card->faceScale)),
                        spinAway);
        card->label->run(together(moveTo(0.7, {60, 0}), scaleTo(0.7, card->faceScale)), spinAway);
    }
    // Flight and spin last 0.7 + 0.4 = 1.1 s, so touches open as both cards vanish. The call hangs
    // on one card, outside the loop, to run once per pair.
    second.face->run(delay(1.1), hud_.member(&StarCount::openAllInput));
}

}  // namespace zuvo
