/*
 * Runs one key of a game in which the child drags words from four slots onto the gaps of a
 * sentence. The constructor lays out the sentence, the answers and a marker for each gap, shuts
 * touches and schedules hint(), which has them opened again. After that pick() starts a drag, and
 * release() sends the word home or passes it to place() or refuse(). Words and gaps are matched by
 * number alone: answer n belongs in gap n, and answers beyond the number of gaps fit nowhere. Once
 * filled_ reaches the number of gaps, nextKeyOrFinish() follows after a short wait.
 */
#include "activities/blanks/sentence_blanks_game.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <utility>

#include "activities/common/hint_hand.h"
#include "app/hud/activity_feedback.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

constexpr float fromBelow = 200;
// Counted from hint(), which runs at 3.0 s, so touches open 5.0 s after set-up. With the rise and
// grow arrivals the fourth word takes just as long to settle.
constexpr Seconds gateAfterHint = 2.0;
constexpr Seconds nextKeyAfter = 1.2;
constexpr Vec2 aboveTheFinger{0, 30};

}  // namespace

SentenceBlanksEntry readSentenceBlanksEntry(const ActivityData& data) {
    SentenceBlanksEntry entry;
    entry.text = data["Text"].text();
    entry.fontSize = data["Fontsize"].integerWithin(visibleAtLeast, 200);
    entry.box = {static_cast<float>(data["SizeX"].integerWithin(1, 1024)),
                 static_cast<float>(data["SizeY"].integerWithin(1, 768))};
    entry.centre = {static_cast<float>(data["posiX"].integer()), static_cast<float>(data["posiY"].integer())};
    // Only answers 1 to 4 exist, so a fifth gap could never be filled; without a gap the key never ends.
    const int gaps = data["Noof_blank"].integerWithin(1, SentenceBlanksEntry::answerCount);
    const ActivityData xs = data["dummy_positionX"];
    const ActivityData ys = data["dummy_positionY"];
    for (int j = 1; j <= gaps; ++j) {
        entry.gaps.push_back({xs[fmt::format("posx{}", j)].real(), ys[fmt::format("posy{}", j)].real()});
    }
    const ActivityData texts = data["AnsText"];
    const ActivityData sizes = data["AnsSize"];
    for (int k = 0; k < SentenceBlanksEntry::answerCount; ++k) {
        entry.answers[k] = texts[fmt::format("Text{}", k + 1)].text();
        entry.answerSizes[k] = sizes[fmt::format("font{}", k + 1)].integerWithin(visibleAtLeast, 200);
        log::debug("ans_text[{}] is {}", k + 1, entry.answers[k]);
    }
    // The set drops repeats, so four different answers give size 4. Two alike would look the same
    // to the child, yet only the one with the gap's number would be accepted.
    const std::set<std::string> distinct(entry.answers.begin(), entry.answers.end());
    texts.require(distinct.size() == entry.answers.size(), "has two answers alike");
    return entry;
}

SentenceBlanksGame::SentenceBlanksGame(Layer& layer, StarCount& hud, const SentenceBlanksStage& stage,
                                       const KeyListWalker& keys, SentenceBlanksEntry entry,
                                       std::function<bool()> openNext, Reactions reactions)
    : layer_(layer),
      hud_(hud),
      stage_(stage),
      keys_(keys),
      entry_(std::move(entry)),
      openNext_(std::move(openNext)),
      reactions_(std::move(reactions)),
      font_(stage.font(keys.key())),
      drag_(stage.heldZ, aboveTheFinger) {
    layer.add<Sprite>(stage.background).at(frame::centre).z(stage.backgroundZ);
    addSentence();
    addAnswers();
    const float markerScale = stage.markerScale(keys.key());
    // gaps_ is filled in number order. release() relies on it to let the lower number judge, and
    // hint() to find gap 1 at the front.
    for (std::size_t j = 0; j < entry_.gaps.size(); ++j) {
        const int number = static_cast<int>(j) + 1;
        // Beneath the background: the text draws the gap, the marker only catches the word.
        Sprite& marker =
            layer.add<Sprite>("Article_dummy.png").at(entry_.gaps[j]).scale(markerScale).z(-700).tag(number);
        gaps_.push_back({marker, number});
        log::debug("dummy[{}] is {}", number, number);
    }
    hand_ = &layer.add<HintHand>().z(500).hide();
    dropBurst_ = &layer.add<Particles>("toolComplete.plist").z(20).stop();
    if (stage.fallingStars) {
        fallingStars_ =
            &layer.add<Particles>("fallingstar.plist").at(frame::centre).duration(1.5).z(1000).stop();
    }
    layer.listen({.began = [this](const Touch& touch) { pick(touch); },
                  .moved = [this](const Touch& touch) { drag_.follow(touch); },
                  .ended = [this](const Touch& touch) { release(touch); }});
    hud.allInput(false);
    layer.after(3.0, [this] { hint(); });
}

void SentenceBlanksGame::addSentence() {
    sentence_ = &layer_.add<Label>(entry_.text, font_, static_cast<float>(entry_.fontSize))
                     .dimensions(entry_.box)
                     .align(Align::centre, VerticalAlign::middle)
                     .colour(stage_.sentenceColour)
                     .at(entry_.centre)
                     .scale(0)
                     .z(stage_.sentenceZ);
    // backOut carries the scale a little past 1 before it settles.
    sentence_->run(delay(stage_.sentenceWait), scaleTo(1.0, 1).eased(ease::backOut));
}

// The draw picks one of four turns of the same order, so that answer 1 is not always on the left.
void SentenceBlanksGame::addAnswers() {
    const int turn = randomInt(1, 4);
    for (int k = 1; k <= SentenceBlanksEntry::answerCount; ++k) {
        // k and turn both start at 1, so the index is never negative. With turn 3, answer 1 takes
        // slot 2, answer 2 slot 3, answer 3 slot 0 and answer 4 slot 1.
        const Vec2 home{stage_.slotXs[(k + turn - 2) % 4], stage_.slotY};
        Sprite& button = layer_.add<Sprite>(stage_.button).z(stage_.buttonZ);
        Label& word =
            layer_.add<Label>(entry_.answers[k - 1], font_, static_cast<float>(entry_.answerSizes[k - 1]))
                .colour(stage_.answerColour)
                .tag(k)
                .z(stage_.answerZ);
        const Vec2 below = home - Vec2{0, fromBelow};
        const auto seconds = static_cast<Seconds>(k);
        switch (stage_.arrival) {
            case SentenceBlanksStage::Arrival::rise:
                // The casts give the sprite and the label one type for the list. Both run for k +
                // 1 seconds, so the words settle one after another, from 2 s to 5 s.
                for (Node* node : {static_cast<Node*>(&button), static_cast<Node*>(&word)})
                    node->at(below).run(moveTo(seconds + 1, home).eased(ease::backOut));
                break;
            case SentenceBlanksStage::Arrival::grow:
                for (Node* node : {static_cast<Node*>(&button), static_cast<Node*>(&word)})
                    node->at(home).scale(0).run(scaleTo(seconds + 1, 1).eased(ease::backOut));
                break;
            case SentenceBlanksStage::Arrival::riseAndSpin:
                button.at(below).run(moveTo(0.5f * seconds, home).eased(ease::backOut));
                word.at(below).run(delay(0.5), moveTo(0.5f * seconds, home).eased(ease::backOut));
                // Runs beside the rise. Four half turns make two full ones, so the word ends
                // upright after 2 s.
                word.run(repeat(4, rotateBy(0.5, 180)));
                break;
        }
        answers_.push_back({word, k, home});
    }
}

// On the first key a hand shows the way of answer 1 into gap 1, until the child first picks a word up.
void SentenceBlanksGame::hint() {
    if (keys_.isFirst()) {
        const Vec2 home = answers_.front().home;
        hand_->at(home).opacity(0).show();
        // Each round takes 2.6 s. The hand fades out over the gap and travels back unseen, so only
        // the way from word to gap is shown.
        hand_->run(forever(delay(0.2), fadeTo(0.2, 255), moveTo(1.0, gaps_.front().marker.position()),
                           fadeTo(0.2, 0), moveTo(1.0, home)));
        audio::play("select the right answer and fill the blanks.ogg");
    } else {
        hand_->z(-1000);
    }
    // Touches open on each key, whether or not the hand is shown.
    layer_.after(gateAfterHint, hud_.member(&StarCount::openAllInput));
}

const SentenceBlanksGame::Answer* SentenceBlanksGame::held() const {
    // With nothing held the search is for null, which is the address of no word, so the result is
    // null too.
    const auto carried =
        std::ranges::find(answers_, drag_.held(), [](const Answer& it) -> const Node* { return &it.word; });
    return carried == answers_.end() ? nullptr : &*carried;
}

void SentenceBlanksGame::pick(const Touch& touch) {
    // A second finger cannot take another word while one is held.
    if (drag_.held()) return;
    for (Answer& answer : answers_) {
        if (answer.closed || !answer.word.box().contains(touch.point)) continue;
        audio::play("Tap Button.ogg");
        log::debug("{}....", answer.number);
        answer.word.stopActions();  // a word still gliding home stays under the finger
        if (stage_.heldColour) answer.word.colour(*stage_.heldColour);
        if (stage_.heldScale) answer.word.scale(*stage_.heldScale);
        drag_.pickUp(answer.word, touch);
        hand_->dismiss();
        return;
    }
}

void SentenceBlanksGame::release(const Touch&) {
    const auto dropped = drag_.release();
    if (!dropped) return;
    // The search cannot fail: pick() is the one place that picks anything up, and it takes its
    // words from answers_.
    Answer& answer = *std::ranges::find(answers_, &dropped->node,
                                        [](const Answer& it) -> const Node* { return &it.word; });
    // The lower-numbered gap judges a word over two.
    for (Gap& gap : gaps_) {
        if (!answer.word.box().meets(gap.marker.box())) continue;
        if (gap.number == answer.number) return place(answer, gap);
        return refuse(answer);
    }
    // Touching no gap does not count as a mistake: the word jumps straight home, without
    // hud_.wrongAnswer().
    if (stage_.strayColour) answer.word.colour(*stage_.strayColour);
    answer.word.at(answer.home).z(dropped->homeZ);
}

void SentenceBlanksGame::place(Answer& answer, Gap& gap) {
    answer.word.colour(stage_.placedColour).scale(stage_.placedScale(entry_, answer.number));
    answer.word.at(gap.marker.position());
    // pick() passes over closed words, so this one can't be dragged out of its gap again.
    answer.closed = true;
    gap.filled = true;
    if (stage_.filledGapVanishes) gap.marker.scale(0);
    dropBurst_->at(gap.marker.position()).restart();
    log::debug("touch..");
    if (reactions_.right) reactions_.right();
    if (++filled_ == std::ssize(gaps_)) {
        // With fewer than four gaps some answers are left over. Closing them too keeps pick() from
        // starting a drag in the 1.2 s before the next step.
        for (Answer& each : answers_) each.closed = true;
        layer_.after(nextKeyAfter, [this] { nextKeyOrFinish(); });
    }
    praiseAnswer();
}

void SentenceBlanksGame::refuse(Answer& answer) {
    if (reactions_.wrong) reactions_.wrong();
    hud_.wrongAnswer();
    if (stage_.wrongColour) answer.word.colour(*stage_.wrongColour);
    // Scale 1 undoes heldScale. closed stays false, so pick() accepts the word even on its way
    // back and stops the glide.
    answer.word.scale(1).run(moveTo(stage_.wrongReturn, answer.home));
}

void SentenceBlanksGame::nextKeyOrFinish() {
    log::debug("count {}", keys_.index() + 1);
    // The closing steps run only when openNext_ returns false. fallingStars_ is null on a stage
    // without them, and the reaction may be unset, so both are tested first.
    if (openNext_()) return;
    if (fallingStars_) fallingStars_->restart();
    if (reactions_.lastKeyDone) reactions_.lastKeyDone();
    hud_.completeNow();
}

}  // namespace zuvo
