// The move of the bat and ball games: a tap anywhere while the ball of that kind is at the bat.
#pragma once

#include "activities/action/bat_and_ball_game.h"
#include "support/harness/player.h"

namespace zuvo {

inline void swingAt(Harness& app, const BatAndBallGame& game, Answer answer) {
    const bool atTheAnswer = game.ballType() == BatAndBallGame::answerType;
    if (game.hittable() && atTheAnswer == (answer == Answer::right)) app.tap({620, 300});
}

}  // namespace zuvo
