/*
 * Runs the rounds of a bat and ball game and leaves the looks to the form. bowlNext, repeated on a
 * timer, makes a ball, chooses its type and side and lets form_.bowl send it off; two more timers
 * open and close the window for a swing. swing judges by ballType_, counts the hit or the error
 * and calls form_.hit or form_.miss. The two methods meet in ball_ and hittable_, which both have
 * to be set for a tap to count.
 */
#include "activities/action/bat_and_ball_game.h"

#include <algorithm>

#include "app/hud/activity_feedback.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/render/sprite.h"

namespace zuvo {
namespace {

// Has to outlast the window and the flight of a ball, since bowlNext closes the window and
// replaces ball_.
constexpr Seconds bowlingInterval = 4.0;
constexpr int answerEvery = 4;
constexpr float ballTextEdge = 4;

}  // namespace

BatAndBallEntry readBatAndBallEntry(const ActivityData& data, const std::string& questionSize) {
    // The options are stored by type, so Option_3, the answer, comes first at index 0.
    BatAndBallEntry entry{
        .question = data["Question"].text(),
        .options = {data["Option_3"].text(), data["Option_1"].text(), data["Option_2"].text()},
        .fontSizes = {data["Font_Size_1"].visibleSize(), data["Font_Size_2"].visibleSize(),
                      data["Font_Size_3"].visibleSize()},
        .questionSize = data[questionSize].visibleSize(),
        .hintSound = data.has("Sound") ? data["Sound"].text() : "",
    };
    // A ball without a text could never be told from another, and an answer without one never hit.
    data.require(std::ranges::none_of(entry.options, &std::string::empty), "has an option without a text");
    return entry;
}

void addCloud(Node& screen, Vec2 start, float distance, Seconds time) {
    screen.add<Sprite>("car_rep_step1_cloud1.png")
        .at(start)
        .scale(0.5)
        .run(forever(moveBy(time, {distance, 0}), place(start)));
}

BatAndBallGame::BatAndBallGame(Layer& screen, StarCount& hud, const Node& swingArea, BatAndBallForm form,
                               BatAndBallEntry entry, int hits)
    : hud_(hud), swingArea_(swingArea), form_(std::move(form)), entry_(std::move(entry)), hits_(hits) {
    every(bowlingInterval, &BatAndBallGame::bowlNext);
    hud_.endsWithPlay(*this, &BatAndBallGame::bowlNext);
    screen.listen({.began = member(&BatAndBallGame::swing)});
}

void BatAndBallGame::bowlNext() {
    hittable_ = false;
    ++bowlCount_;
    // Bowls 1, 2 and 3 draw a wrong option and bowl 4 brings the answer, so five hits take at
    // least 20 bowls.
    ballType_ = bowlCount_ % answerEvery == 0 ? answerType : randomInt(1, 2);
    const auto type = static_cast<std::size_t>(ballType_);

    // Added to the parent and not to this node, so that ballZ sorts the ball among the screen's
    // own nodes.
    Sprite& ball = parent()->add<Sprite>("Word_Building_2_ball_1.png");
    ball.at(form_.ballStart).scale(form_.ballScale).tag(ballType_).z(form_.ballZ);
    ball.add<Label>(entry_.options[type], form_.ballFont, entry_.fontSizes[type])
        .colour(colours::red)
        .outline(colours::black, ballTextEdge)  // red alone is lost on a red or a yellow ball
        .at(ball.size().centre());
    ball_ = &ball;

    ballSide_ = randomInt(0, 1);
    // Forgets the ball before removing it. The test spares ball_ if a newer ball has taken its
    // place.
    const Action leave = sequence(
        [this, &ball] {
            if (ball_ == &ball) ball_ = nullptr;
        },
        removeSelf());
    form_.bowl(ball, ballType_, ballSide_, leave);
    after(form_.windowOpens, &BatAndBallGame::openHitWindow);
    after(form_.windowCloses, &BatAndBallGame::closeHitWindow);
}

// Only a tap while a ball is at the bat swings, and each ball allows one swing.
void BatAndBallGame::swing(const Touch& touch) {
    if (!hittable_ || !ball_ || !swingArea_.covers(touch.point)) return;
    hittable_ = false;
    audio::play("Tap Button.ogg");
    Node& ball = *ball_;
    if (ballType_ != answerType) {
        audio::play("basket ball throw.ogg");
        hud_.countError();
        form_.miss(ballSide_);
        after(0.6, &BatAndBallGame::regretMiss);
        return;
    }
    // Counted before lastHit is asked: with hits_ at 5, the fifth hit passes true.
    ++hitCount_;
    ball_ = nullptr;
    // This also drops the `leave` steps, so form_.hit has to remove the ball.
    ball.stopActions();
    audio::play("basket ball ring.ogg");
    after(0.5, &BatAndBallGame::crowdSound);
    form_.hit(ball, ballSide_, lastHit());
}

void BatAndBallGame::crowdSound() {
    audio::play("Shot.ogg");
}

void BatAndBallGame::regretMiss() {
    regret();
}

}  // namespace zuvo
