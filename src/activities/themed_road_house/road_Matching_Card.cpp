/*
 * Builds the memory card scene and ties the card game to the road around it. The game reports
 * through its reactions: a found pair lays a share of the road, a miss is counted on the HUD, and
 * the last pair starts the closing sequence. Input starts closed, is opened by the frame's hook,
 * and opens again once a matched pair has vanished.
 */
#include "activities/themed_road_house/road_Matching_Card.h"

#include "activities/themed_road_house/themed_cards.h"
#include "app/hud/activity_feedback.h"

namespace zuvo {
namespace {

// Each pair lays its share of the road once the cards have turned and vanished.
constexpr ProgressStep step{.wait = 1.5, .duration = 0.5};

}  // namespace

ScenePtr road_Matching_Card::createScene(const ActivityKey& key, Worksheet worksheet) {
    return makeScene<road_Matching_Card>(std::move(worksheet),
                                         readThemedCards(ActivityData("road_Maching_Card.plist")[key]));
}

road_Matching_Card::road_Matching_Card(Worksheet worksheet, MemoryCardRecord record)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "road_match_card").z(1000).slideGuideIn(670).hideCharacter()),
      frame_(add<RoadFrame>(*this, hud_, RoadScenery::wanderingClouds,
                            RoadBoard{.z = 10, .panelCover = "Panal_UP.png"},
                            ThemeFrame::Hooks{.touchesOpen = [this] { hud_.allInputThroughFinale(); }})),
      game_(frame_.board(), std::move(record), themedCardLook(580), reactions()),
      fallingStars_(frame_.board().add<Particles>("fallingstar.plist").at({512, 384}).z(50).stop()) {
    frame_.board().run(together(rotateBy(1, 360), scaleTo(1, 1).eased(ease::backOut)));
    putInFrame(*this, frame_, game_);
    frame_.flyIn();
    sayInstruction(*this, "Flip the card and match with correct answer.ogg");
    hud_.allInput(false);
}

// Runs while game_ is still being constructed, so nothing here may read game_ directly; the
// lambdas reach it through this when they are called, by which time it exists.
MemoryCardGame::Reactions road_Matching_Card::reactions() {
    return {.gate = hud_.member(&StarCount::allInput),
            .success = [this] { frame_.showSuccess(step, successShare(game_.record().pairCount())); },
            .lastSuccess = member(&road_Matching_Card::allFound),
            .sparkle = [this] { after(2.0, praiseAnswer); },
            .miss = [this] { hud_.countError(); },
            .leave = member(&road_Matching_Card::vanish)};
}

void road_Matching_Card::allFound() {
    // The board starts to shrink at 4 + 2 = 6 seconds, the moment the finale's walk begins, and is
    // gone at 7.
    frame_.board().run(
        delay(4), [this] { praiseTheEnd(fallingStars_); }, delay(2), scaleTo(1, 0).eased(ease::backIn));
    frame_.showFinale(6);
}

void road_Matching_Card::vanish(MemoryCard& first, MemoryCard& second) {
    for (MemoryCard* card : {&first, &second}) {
        const Action away = sequence(scaleTo(0.3, card->faceScale - 0.1f),
                                     together(rotateBy(0.4, 650), scaleTo(0.4, 0).eased(ease::backIn)));
        card->face->run(away);
        card->label->run(away);
    }
    // The 0.7 seconds are the 0.3 + 0.4 of the vanishing above, so touches return just as the
    // cards are gone; change one and the other must follow.
    second.face->run(delay(0.7),
                     [this] { hud_.allInputThroughFinale(); });  // after every match, the last too
}

}  // namespace zuvo
