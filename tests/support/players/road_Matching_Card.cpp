/*
 * Plays road_Matching_Card through turnTwoCards, which taps two cards, or just the second when one
 * is already open.
 */
#include "activities/themed_road_house/road_Matching_Card.h"

#include "support/players/themed_cards.h"

namespace zuvo {
namespace {

void turn(Harness& app, Answer answer) {
    turnTwoCards(app, app.screen<road_Matching_Card>().game(), answer);
}

const bool joined = addPlayer("road_Matching_Card", {turn});

}  // namespace
}  // namespace zuvo
