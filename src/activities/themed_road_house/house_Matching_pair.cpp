#include "activities/themed_road_house/house_Matching_pair.h"

#include "app/hud/activity_feedback.h"

namespace zuvo {
namespace {

const PairBoardLayout houseLayout{.leftPictureX = 89,
                                  .leftCircleX = 160,
                                  .rightCircleX = 400,
                                  .rightPictureX = 466,
                                  .pairLineZ = 4000,
                                  .markerZ = -100,
                                  .handZ = 15,
                                  .dragLineZAfterDemonstration = 15};

}  // namespace

ScenePtr house_Matching_pair::createScene(const ActivityKey& key, Worksheet worksheet) {
    const ActivityData entry = ActivityData("house_MatchPair.plist")[key];
    return makeScene<house_Matching_pair>(std::move(worksheet),
                                          readPairs(entry, PairRecordEnd::fitsAndLabelSize));
}

house_Matching_pair::house_Matching_pair(Worksheet worksheet, const PairRecord& record)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "house_connect_lock").z(100).slideGuideIn(670).hideCharacter()),
      frame_(add<HouseFrame>(*this, 10,
                             HouseFrame::Hooks{.touchesOpen = [this] { hud_.allInput(true); },
                                               .doorOpened = [this] { doorOpened(); },
                                               .handleMayTurn = [this] { return game_.won(); },
                                               .handleTurned = [this] { hud_.finish(HouseFrame::finale); }})),
      game_(frame_.board().add<PairMatchGame>(frame_.board(), record, houseLayout,
                                              ThemedReactions{.success = [this] { joined(); },
                                                              .miss = [this] { missed(); },
                                                              .lastSuccess = [this] { allJoined(); }})) {
    listen({.began = member(&house_Matching_pair::began),
            .moved = [this](const Touch& touch) { game_.moved(touch.point); },
            .ended = [this](const Touch&) { game_.ended(); }});
    frame_.flyIn();
    sayInstruction(*this, "make a pair of correct answers.ogg");
    hud_.allInput(false);
}

void house_Matching_pair::began(const Touch& touch) {
    if (frame_.began(touch.point)) game_.began(touch.point);
}

void house_Matching_pair::doorOpened() {
    game_.demonstrate({.markerWait = 3.5, .ends = 5}, [this] { hud_.allInput(true); });
}

void house_Matching_pair::joined() {
    const float step = static_cast<float>(100 / static_cast<int>(game_.pairs().size()));
    ProgressBar& bar = frame_.bar();
    bar.run([this] { frame_.progressParticle(); }, progressTo(0.5, bar.percentage() + step),
            [this] { frame_.progresComplete(); });
    frame_.hopKey();
    frame_.turnGears();
}

void house_Matching_pair::allJoined() {
    frame_.bar().run(progressTo(1, 100));
    frame_.board().run(delay(4), scaleTo(1, 0).eased(ease::backIn));
    after(5.0, &house_Matching_pair::complete_jigso);
}

void house_Matching_pair::missed() {
    hud_.wrongAnswer();
}

}  // namespace zuvo
