/*
 * Puts one question on the pot's board, so the right answer is also the last success and leads
 * straight to the finale. createScene adjusts the question before the scene takes it. The frame's
 * hooks then hold input back while the pot opens, and answered closes it until the finale begins.
 */
#include "activities/themed_pot_truck/Tijori_Question_Answer.h"

#include "app/hud/activity_feedback.h"
#include "engine/audio/audio.h"

namespace zuvo {

void countingLayout(ThemedQuestion& question, std::string_view key) {
    const bool beside = key == "Count_46" || key == "Count_50";
    if (!beside && !key.starts_with("Count_")) return;
    for (auto& picture : question.pictures) {
        // The shift is added to the recorded position while the scale replaces the old one, so
        // this must run once per question: {300, 300} becomes {520, 250}, or {520, 300} for the
        // two keys named above.
        picture.position += Vec2{220, beside ? 0.0f : -50.0f};
        picture.scale = {0.18f, 0.18f};
    }
}

ScenePtr Tijori_Question_Answer::createScene(const ActivityKey& key, Worksheet worksheet) {
    const ActivityData entry = ActivityData("TijoryQueAns.plist")[key];
    ThemedQuestion question = readQuestion(entry, ColourChannels::greenAndBlueSwapped);
    countingLayout(question, key);
    return makeScene<Tijori_Question_Answer>(std::move(worksheet), question);
}

Tijori_Question_Answer::Tijori_Question_Answer(Worksheet worksheet, const ThemedQuestion& question)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "new_tijori_select_answer").z(500).slideGuideIn(660)),
      frame_(add<PotFrame>(
          *this, hud_,
          PotFrame::Style{.handAtStart = {443, 139},
                          .handAfterPotTap = {530, 330},
                          .panelAt = {512, 327},
                          .progressSparkleAt = {920, 190},
                          .completeSparkleAt = {920, 425},
                          .chocolatesFrom = 260},
          ThemeFrame::Hooks{
              .opened =
                  [this] {
                      hud_.allInput(false);
                      // The close-up waits 0.2 s and grows for 0.8 s, so input returns just after
                      // it reaches full size at 1.0 s.
                      hud_.after(1.01, &StarCount::openAllInput);
                  },
              .boardOpened = [this] { after(0.5, [] { audio::play("can you find right answer.ogg"); }); },
              // The board has gone: the HUD's buttons hear until the chocolates' star screen.
              .closed = hud_.member(&StarCount::allInputThroughFinale)})) {
    // The game does not exist yet; the lambda looks it up when called, which must not happen
    // before the emplace below.
    putInFrame(*this, frame_, [this] { return &*game_; });
    game_.emplace(frame_.board(), question,
                  ThemedReactions{.miss = [this] { missed(); }, .lastSuccess = [this] { answered(); }},
                  QuestionLook{.font = "GROBOLD.ttf",
                               .captionWidth = 480,
                               .captionsCentred = true,
                               .tapSound = false,
                               .firstHitOnly = true,
                               .particle = "selectedCharacter.plist"});
    frame_.addSparkles();
}

void Tijori_Question_Answer::answered() {
    praiseAnswer();
    hud_.clapAfter(0);
    hud_.allInput(false);
    // The whole bar in one step, full 1.1 s after the answer and before the board begins to shrink
    // at 4 s.
    frame_.showSuccess({.wait = 0.5, .duration = 0.6}, 100);
    frame_.showFinale(4);
}

void Tijori_Question_Answer::missed() {
    hud_.countError();
    regret();
    hud_.sadAfter(0);
}

}  // namespace zuvo
