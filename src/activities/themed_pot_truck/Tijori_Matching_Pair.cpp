#include "activities/themed_pot_truck/Tijori_Matching_Pair.h"

#include "app/hud/activity_feedback.h"
#include "engine/audio/audio.h"

namespace zuvo {
namespace {

constexpr Colour lineColour{254, 88, 130};

const PairBoardLayout potLayout{.leftPictureX = 380,
                                .leftCircleX = 450,
                                .rightCircleX = 660,
                                .rightPictureX = 745,
                                .lineColour = lineColour,
                                .scrapingSound = true};

// The hand leads a line from the first card to its partner; the board opens four seconds after the tap.
const PairDemonstration potDemonstration{.markerWait = 2,
                                         .travel = 1.5,
                                         .ends = 4,
                                         .lineRadius = 8,
                                         .lineColour = lineColour,
                                         .hand = "Hand.png",
                                         .handFromTip = {20, -45},
                                         .handRotation = -50,
                                         .handAppears = 1.5};

}  // namespace

ScenePtr Tijori_Matching_Pair::createScene(const ActivityKey& key, Worksheet worksheet) {
    const ActivityData entry = ActivityData("tijori_MatchPair.plist")[key];
    return makeScene<Tijori_Matching_Pair>(std::move(worksheet),
                                           readPairs(entry, PairRecordEnd::fitsAndLabelSize));
}

Tijori_Matching_Pair::Tijori_Matching_Pair(Worksheet worksheet, const PairRecord& record)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "Tijori_Worksheet_MatchPair").z(50).slideGuideIn(660)),
      frame_(add<PotFrame>(*this, PotFrame::Style{.capTapped = [this] { capTapped(); }})) {
    game_ = &frame_.board().add<PairMatchGame>(frame_.board(), record, potLayout,
                                               ThemedReactions{.success = [this] { joined(); },
                                                               .miss = [this] { missed(); },
                                                               .lastSuccess = [this] { allJoined(); }});
    frame_.addSparkles();
    listen({.began = member(&Tijori_Matching_Pair::began),
            .moved = [this](const Touch& touch) { game_->moved(touch.point); },
            .ended = [this](const Touch&) { game_->ended(); }});
}

void Tijori_Matching_Pair::capTapped() {
    hud_.allInput(false);
    game_->demonstrate(potDemonstration, [this] { hud_.allInput(true); });
    after(0.5, [] { audio::play("make a pair of correct answers.ogg"); });
}

void Tijori_Matching_Pair::began(const Touch& touch) {
    if (frame_.began(touch.point)) return;
    if (frame_.boardStands()) game_->began(touch.point);
}

void Tijori_Matching_Pair::joined() {
    hud_.clapAfter(0);
    frame_.progressStep(0, static_cast<float>(100 / static_cast<int>(game_->pairs().size())));
}

void Tijori_Matching_Pair::allJoined() {
    frame_.potFinale();
    hud_.finish(PotFrame::chocolatesAfter);
}

void Tijori_Matching_Pair::missed() {
    hud_.countError();
    regret();
    hud_.sadAfter(0);
}

}  // namespace zuvo
