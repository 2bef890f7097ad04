#include "activities/creative/bhel_maker.h"
#include "support/harness/player.h"

namespace zuvo {
namespace {

// Carries the item whose turn it is onto the dish; it goes in on the way.
void addIngredient(Harness& app, Answer answer) {
    if (answer == Answer::wrong) return;
    auto& maker = app.screen<Bhel_Maker>();
    if (maker.turn() == 0) return;
    const Sprite& next = maker.item(maker.turn());
    app.drag(next.frameBox().centre(), maker.dropZone().frameBox().centre(), 20);
}

const bool joined = addPlayer("Bhel_Maker", {addIngredient, Scoring::alwaysFive});

}  // namespace
}  // namespace zuvo
