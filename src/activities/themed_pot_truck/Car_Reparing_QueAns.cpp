/*
 * Asks a series of questions one after another on the board of a TruckFrame. createView() builds
 * the game for the current question; answered() closes the input, moves the index on and schedules
 * the next createView(), or starts the finale after the last question. The input closed by
 * answered() is opened again by the next createView(), or by the frame's closed hook once the
 * finale has run.
 */
#include "activities/themed_pot_truck/Car_Reparing_QueAns.h"

#include <fmt/core.h>

#include "app/hud/activity_feedback.h"

namespace zuvo {

std::vector<ThemedQuestion> readQuestionSeries(const ActivityData& entry) {
    // createView() indexes the series without a check, so it must hold at least one question.
    entry.require(entry.size() >= 1, "asks no question");
    std::vector<ThemedQuestion> series;
    // As many questions as members, each under its number: a member of another name leaves a number out.
    for (std::size_t number = 1; number <= entry.size(); ++number) {
        series.push_back(
            readQuestion(entry[fmt::format("Question{}", number)], ColourChannels::greenAndBlueSwapped));
    }
    return series;
}

ScenePtr Car_Reparing_QueAns::createScene(const ActivityKey& key, Worksheet worksheet) {
    return makeScene<Car_Reparing_QueAns>(std::move(worksheet),
                                          readQuestionSeries(ActivityData("CarRepairing_QueAns.plist")[key]));
}

Car_Reparing_QueAns::Car_Reparing_QueAns(Worksheet worksheet, std::vector<ThemedQuestion> series)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "new_car_select_answer")
               .z(100)
               .slideGuideIn(670)
               .hideCharacter()),
      frame_(add<TruckFrame>(*this, hud_,
                             TruckFrame::Style{.workshopFrom = -1024,
                                               .wirePanelAt = {780, 350},
                                               .panelAt = {286, 353},
                                               .panelScale = {0.95f, 0.95f},
                                               .boardAfterBreakdown = 8.5,
                                               .voice = "can you find right answer.ogg",
                                               .repair = TruckFrame::Repair::levelAndMove,
                                               .workshopLeaves = 8.5,
                                               .startCar = 11},
                             ThemeFrame::Hooks{// The truck drives off: the HUD's buttons hear again.
                                               .closed = hud_.member(&StarCount::allInputThroughFinale)})),
      series_(std::move(series)) {
    // A node of its own for the question, so that createView() can clear it without removing the
    // board's other children.
    view_ = &frame_.board().add<Node>();
    createView();
    frame_.addSparkles();
    // The game is replaced for each question, so the frame gets a lookup instead of a reference,
    // and null while there is no game.
    putInFrame(*this, frame_, [this] { return game_ ? &*game_ : nullptr; });
}

// The board's earlier question gives way to this one.
void Car_Reparing_QueAns::createView() {
    hud_.allInput(true);
    // The old game goes before the nodes it was built on. On the first call, from the constructor,
    // both steps find nothing to remove.
    game_.reset();
    view_->removeChildren();
    game_.emplace(*view_, series_[question_],
                  ThemedReactions{.miss = [this] { missed(); }, .lastSuccess = [this] { answered(); }},
                  QuestionLook{.font = "arial.ttf",
                               .captionWidth = 450,
                               .optionCaptionWidth = 150,
                               .tapSound = false,
                               .firstHitOnly = true,
                               .particle = "selectedCharacter.plist"});
}

void Car_Reparing_QueAns::answered() {
    after(0.1, praiseAnswer);
    hud_.allInput(false);
    // With three questions, indices 0 and 1 lead to another question and index 2 to the finale.
    if (question_ + 1 < series_.size()) {
        ++question_;
        // The wait also lets the game's own callback return first: createView() destroys the game
        // that is calling answered() now.
        after(1.0, &Car_Reparing_QueAns::createView);
        return;
    }
    frame_.showFinale(3.2);
}

void Car_Reparing_QueAns::missed() {
    hud_.countError();
    after(0.1, [] { regret(); });
}

}  // namespace zuvo
