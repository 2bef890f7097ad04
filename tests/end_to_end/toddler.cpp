// A toddler with the tablet: random taps, drags and keys on every screen and class, from fixed seeds. Meant
// for the sanitizers. Nothing may crash or leak, input may not stay off, and whatever state an activity is
// left in, it can still be finished. Arguments narrow it down: `toddler ballon_view login`.
#include <fmt/core.h>

#include <random>

#include "app/navigation.h"
#include "app/shared_state/shared_state.h"
#include "end_to_end/trials.h"
#include "engine/input/input.h"
#include "engine/render/snapshot.h"
#include "engine/ui/button.h"
#include "engine/ui/message_box.h"
#include "support/harness/demo_pupil.h"
#include "support/harness/player.h"

namespace zuvo {
namespace {

constexpr int seedsForEachStart = 24;
constexpr int whimsInASitting = 400;
// Counted in seconds of the app's own clock, so a slow machine or a sanitizer build does not use
// it up.
constexpr Seconds longestWithoutInput = 40;

class Toddler {
public:
    // One who leaves the buttons alone stays in an activity, and so gets further in it.
    Toddler(Harness& app, std::uint32_t seed) : app_(app), random_(seed), pressesButtons_(seed % 3 == 0) {}

    void sit() {
        for (int whim = 0; whim < whimsInASitting; ++whim) {
            act();
            // One wait in ten lasts up to 3.99 seconds, long enough for animations to get on; the
            // others last 0 to 11 frames, so that the next whim often lands in the middle of
            // something.
            app_.wait(chance(10) ? below(400) / 100.0 : below(12) * frame::interval);
            if (input::enabled()) lastInput_ = app_.now();
            check(app_.now() - lastInput_ < longestWithoutInput, "input stays off in " + app_.scene());
            if (chance(150)) snapshot();
        }
        // A whim may have left a finger down. It is lifted here so that the last check and the
        // caller start without a held touch.
        input::cancelTouch();
        check(app_.waitUntil(input::enabled, longestWithoutInput), "input stays off in " + app_.scene());
    }

private:
    // Gives 0 to limit - 1. The limit must not be zero, as the remainder would divide by it.
    int below(std::size_t limit) { return static_cast<int>(random_() % limit); }
    bool chance(int oneIn) { return below(oneIn) == 0; }

    // Picks one node of the kind at random among those that are shown and have their centre inside
    // the frame, and gives that centre. Empty when there is none.
    template <class Kind>
    std::optional<Vec2> somethingShown() {
        std::vector<Kind*> things = app_.nodes<Kind>();
        std::erase_if(things,
                      [](Node* it) { return !it->shown() || !frame::box.contains(it->frameBox().centre()); });
        if (things.empty()) return {};
        return things[below(things.size())]->frameBox().centre();
    }

    // One point in three is any pixel; the others are the centre of a shown node, or any pixel if
    // nothing is shown. For a toddler who leaves buttons alone, a point that isReachable turns
    // down becomes the corner (1, 1).
    Vec2 somewhere() {
        const Vec2 anywhere{below(1024), below(768)};
        const Vec2 point = chance(3) ? anywhere : somethingShown<Node>().value_or(anywhere);
        return pressesButtons_ || isReachable(app_, point) ? point : Vec2{1, 1};
    }

    void act() {
        // Ten of the sixteen numbers have a case and the other six tap. The raw finger events come
        // singly and for finger 0 or 1, so lifts without a press, moves without a touch and two
        // fingers at once all occur.
        switch (below(16)) {
            case 0: return input::fingerDown(somewhere(), below(2));
            case 1: return input::fingerMoved(somewhere(), below(2));
            case 2: return input::fingerUp(somewhere(), below(2));
            case 3:
            case 4: return dragSomething();
            case 5: return pressKey();
            case 6: return pressButton();
            case 7:
            case 8: return answer();
            case 9: return dismissMessage();
            default: return app_.tap(somewhere());
        }
    }

    void dragSomething() {
        const Vec2 from = somewhere();
        // One drag in eight ends at (-50, 900), outside the 1024 by 768 frame.
        app_.drag(from, chance(8) ? Vec2{-50, 900} : somewhere(), 15.0f + below(200));
    }

    void pressKey() {
        switch (below(6)) {
            case 0: return input::back();
            case 1: return input::text("aक/%");
            case 2: return input::backspace();
            case 3: return input::enter();
            case 4: return input::wheel(somewhere(), {below(9) - 4, below(9) - 4});
            default:
                // The tap arrives while the app is in the background, and the app must bear that
                // too.
                app_.sendToBackground();
                app_.tap(somewhere());
                return app_.bringToForeground();
        }
    }

    void pressButton() {
        if (const auto button = somethingShown<Button>(); button && pressesButtons_) app_.tap(*button);
    }

    // Makes one right move now and then, so that an activity gets past its first step. Two whims
    // in sixteen come here and one in three of those goes on, which is about 16 moves in 400 whims
    // at most. It stops once there are stars.
    void answer() {
        const auto player = players().find(app_.scene());
        if (player == players().end() || app_.stars() > 0 || !input::enabled() || !chance(3)) return;
        input::cancelTouch();
        player->second.move(app_, Answer::right);
    }

    Harness& app_;
    std::mt19937 random_;
    bool pressesButtons_;
    Seconds lastInput_ = 0;
};

using Start = std::function<void(Harness&, std::uint32_t seed)>;

// Wraps a navigation call as a start. The shared state is set before the screen opens, so the
// screen finds it in place. The subject runs from 1 to 3: seed 4 gives 4 % 3 + 1 = 2.
Start menu(void (*open)(), int timeLeft = 3600) {
    return [open, timeLeft](Harness&, std::uint32_t seed) {
        chosenSubject = static_cast<int>(seed % 3) + 1;
        subtopicWorksheets = {3, 7, 37, 1149};
        setTimeLeft(timeLeft);
        open();
    };
}

std::map<std::string, Start> starts() {
    std::map<std::string, Start> all{
        {"login", menu(navigation::toLogin)},
        {"characters", menu(navigation::toCharacterSelection)},
        {"outOfDate", menu(navigation::toOutOfDate)},
        {"subjects", menu(navigation::toSubjectMap)},
        {"timeGate", menu(navigation::toSubjectMap, 0)},
        {"topics", menu(navigation::toTopicChooser)},
        {"worksheets", menu(navigation::toWorksheetMap)},
        {"report", menu([] { onReportPath = true, navigation::toReportTopicChooser(); })},
    };
    for (const auto& [activity, numbers] : worksheetsWithContentByClass()) {
        // The closure keeps its own copy of the numbers, because it is called long after this
        // loop's element is gone.
        all[activity] = [numbers = numbers](Harness& app, std::uint32_t seed) {
            // Spreads the seeds over the worksheets: of 100, seed 1 takes index 19 and seed 2
            // index 38. The list must not be empty.
            app.open(numbers[seed * 7919 % numbers.size()]);
        };
    }
    return all;
}

// One trial: a new app, a pupil, the start, the sitting, and then the proof that an activity still
// open can be played to its stars. Ending up on another screen passes as well.
Verdict sitting(const Start& start, std::uint32_t seed) {
    Harness app({.seed = seed});
    enrolDemoPupil(seed % 2 ? "Girl" : "Boy");
    start(app, seed);
    app.wait(frame::interval);
    const bool inActivity = players().contains(app.scene());
    // Three times the seed is divisible by three, so outside the activities the toddler always
    // presses buttons; seed 4 sits as 12. Without buttons a menu would hardly lead anywhere.
    Toddler(app, inActivity ? seed : seed * 3).sit();

    while (shownMessage()) dismissMessage();
    app.wait(3);  // a button that was pressed last leads away first
    if (players().contains(app.scene())) {
        check(playToStars(app), fmt::format("worksheet {} cannot be finished", app.worksheet()));
    }
    return Verdict::passed;
}

// An empty set means every start. A name that matches nothing adds no trials, and summarise turns
// a run without a pass into a failure.
int sitWithAll(const std::set<std::string>& only) {
    std::vector<Trial> trials;
    for (const auto& [name, start] : starts()) {
        if (!only.empty() && !only.contains(name)) continue;
        for (std::uint32_t seed = 1; seed <= seedsForEachStart; ++seed) {
            // The trials outlive the map they are made from, so each closure copies its start.
            trials.push_back({fmt::format("{}, seed {}", name, seed),
                              [start = start, seed] { return sitting(start, seed); }});
        }
    }
    return summarise("toddler", runTrials(trials));
}

}  // namespace
}  // namespace zuvo

int main(int argc, char** argv) {
    return zuvo::sitWithAll({argv + 1, argv + argc});
}
