/*
 * Plays both dress-up screens in two stages: the first move on a screen taps its buttons in turn,
 * and later moves press Done. Both wrappers hold back while the last button still runs an action.
 * A wrong answer does nothing.
 */
#include "activities/creative/dress_up.h"
#include "activities/creative/community_helper_dress_up.h"
#include "engine/scene/director.h"
#include "support/harness/player.h"

namespace zuvo {
namespace {

// A child tries on each garment or costume once, and then presses Done.
template <class Screen>
void tryOnThenFinish(Harness& app, Answer answer, int buttons, auto buttonOf) {
    static const Layer* triedOn = nullptr;
    if (answer == Answer::wrong) return;
    auto& screen = app.screen<Screen>();
    if (triedOn != &screen) {
        // Noted before the tapping starts, so a round that is cut short is not begun again.
        triedOn = &screen;
        for (int index = 0; index < buttons; ++index) {
            app.tap(buttonOf(screen, index));
            app.wait(0.35);
            if (&director::runningScene()->screen() != &screen) return;  // it has gone on without us
        }
        return;
    }
    for (const Node* done : app.shown("Setting_Panal_Done.png")) app.tap(*done);
}

void dressForTheSeason(Harness& app, Answer answer) {
    auto& screen = app.screen<DressUp>();
    // Buttons count from 1 here, so of 5 the last is button(5); the check for 0 keeps an empty row
    // from being asked for one.
    if (screen.buttonCount() > 0 && screen.button(screen.buttonCount()).runsAction()) return;  // still coming
    tryOnThenFinish<DressUp>(app, answer, screen.buttonCount(),
                             [](DressUp& it, int index) -> const Node& { return it.button(index + 1); });
}

void dressAsHelpers(Harness& app, Answer answer) {
    auto& screen = app.screen<Community_Helper_DressUp>();
    // These buttons count from 0, so the last is helpers - 1.
    if (screen.button(Community_Helper_DressUp::helpers - 1).runsAction()) return;
    tryOnThenFinish<Community_Helper_DressUp>(
        app, answer, Community_Helper_DressUp::helpers,
        [](Community_Helper_DressUp& it, int index) -> const Node& { return it.button(index); });
}

const bool joined = addPlayer("DressUp", {dressForTheSeason, Scoring::freePlay}) &&
                    addPlayer("Community_Helper_DressUp", {dressAsHelpers, Scoring::freePlay});

}  // namespace
}  // namespace zuvo
