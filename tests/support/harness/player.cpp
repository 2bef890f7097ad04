/*
 * Keeps one scripted player for each activity class and drives the right one until stars show.
 * Players join through addPlayer, and playToStars looks up the one for the running scene, then
 * repeats a glance, a move and a wait. A move is made only while input is on.
 */
#include "support/harness/player.h"

#include <algorithm>

#include "app/shared_state/shared_state.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "support/harness/demo_pupil.h"
#include "support/harness/layout_watch.h"

namespace zuvo {
namespace {

// Built on first use, so it is ready for the players that join from other files' static
// initialisers, in whatever order those run.
std::map<std::string, Player>& registry() {
    static std::map<std::string, Player> all;
    return all;
}

}  // namespace

bool addPlayer(const std::string& activity, Player player) {
    return registry().emplace(activity, std::move(player)).second;
}

const std::map<std::string, Player>& players() {
    return registry();
}

std::vector<std::string> playedClasses() {
    std::vector<std::string> names;
    for (const auto& [activity, numbers] : worksheetsWithContentByClass()) {
        if (players().contains(activity)) names.push_back(activity);
    }
    return names;
}

bool playToStars(Harness& app, int mistakes, LayoutWatch* watch) {
    constexpr Seconds patience = 600;
    constexpr Seconds glance = 0.2;

    std::string activity = app.scene();
    if (!players().contains(activity)) return false;
    const Player* player = &players().at(activity);
    for (const Seconds end = app.now() + patience; app.stars() == 0; app.wait(glance)) {
        if (app.now() > end) return false;
        if (app.scene() != activity) {
            // Only the hand-over that the current player names is followed; a different scene ends
            // the play as failed.
            if (app.scene() != player->handsOverTo || !players().contains(app.scene())) return false;
            activity = app.scene();
            player = &players().at(activity);
        }
        if (watch) watch->glance(app);
        // With mistakes at 2, wrong answers are asked for while errors() is 0 or 1, then right
        // ones.
        const bool errs = player->scoring == Scoring::byErrors && app.errors() < mistakes;
        if (input::enabled()) player->move(app, errs ? Answer::wrong : Answer::right);
    }
    return true;
}

bool isReachable(const Harness& app, Vec2 point) {
    return frame::box.contains(point) && std::ranges::none_of(app.nodes<Button>(), [&](const Button* button) {
               return button->shown() && button->covers(point);
           });
}

}  // namespace zuvo
