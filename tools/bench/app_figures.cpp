#include "app_figures.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>

#include "activities/shape_tracing/shape_tracing.h"
#include "app/navigation.h"
#include "app/shared_state/shared_state.h"
#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/ui/message_box.h"
#include "measure.h"
#include "support/harness/demo_pupil.h"
#include "support/harness/player.h"

namespace zuvo::bench {
namespace {

void raiseTo(double& worst, double figure) {
    worst = std::max(worst, figure);
}

// The launcher's part in the window's loop: nothing goes to the background on a benchmark's display.
struct NoApplication final : Application {
    void launch() override {}
    void enterBackground() override {}
    void enterForeground() override {}
};

}  // namespace

AppUnderTest::AppUnderTest(Window& window) : window_(window), app_({.sound = audio::Output::device}) {}

// Untimed, and followed by what the window's loop does between two frames.
void AppUnderTest::drawFrame() {
    window_.drawFrame();
    window_.finishDrawing();
    window_.useSpareTime();
}

// False when nothing had changed, and nothing was drawn.
bool AppUnderTest::timedFrame(std::vector<double>& into) {
    bool drawn = false;
    const double took = millisecondsOf([&] {
        drawn = window_.drawFrame();
        window_.finishDrawing();
    });
    if (drawn) into.push_back(took);
    return drawn;
}

// Up to the frame before the hand-over.
void AppUnderTest::showSplash(int worksheet) {
    subtopicWorksheets = {worksheet, 0};  // with more to come, so that no certificate follows
    navigation::toDispatcher(worksheet);
    app_.wait(0.5);
    drawFrame();
}

MemoryFigures AppUnderTest::weigh(const std::vector<std::string>& only) {
    enrolDemoPupil();
    std::vector numbers(worksheetsWithContent().begin(), worksheetsWithContent().end());
    if (!only.empty()) {
        numbers.clear();
        for (const auto& [activity, ofIt] : worksheetsWithContentByClass()) {
            if (std::ranges::count(only, activity) > 0)
                numbers.insert(numbers.end(), ofIt.begin(), ofIt.end());
        }
        if (numbers.empty()) throw std::runtime_error("No worksheet has those classes.");
        std::ranges::sort(numbers);
    }
    MemoryFigures memory;
    for (std::size_t played = 1; played <= 500; ++played) {
        // The same worksheet comes before both weighings, so that they differ by what has piled up alone.
        showSplash(numbers[played == 20 || played == 500 ? 0 : played * 7919 % numbers.size()]);
        for (int frame = 0; frame < 10; ++frame) {  // every picture of an animated background
            app_.wait(0.2);
            drawFrame();
        }
        app_.wait(6);
        drawFrame();
        playToStars(app_);
        app_.wait(4);
        drawFrame();
        if (residentMegabytes() > memory.most) memory.heaviest = app_.scene();
        raiseTo(memory.most, residentMegabytes());
        if (played == 20) memory.after20 = residentMegabytes();
    }
    memory.after500 = residentMegabytes();
    memory.most = std::max(memory.most, peakMegabytes());
    return memory;
}

// Frame by frame, as the window would draw them, with the player's move every fifth of a second.
void AppUnderTest::time(const std::function<void()>& open, Seconds longest) {
    std::vector<double> first;
    const double opening = millisecondsOf([&] {
        open();
        app_.wait(0.1);  // through a fade, which begins with the old picture
        timedFrame(first);
    });
    const std::string name = app_.scene();
    ScreenFigures& figures = screens_[name];
    raiseTo(figures.opening, opening);
    if (!first.empty()) raiseTo(figures.firstFrame, first.front());

    const auto player = players().find(name);
    for (Seconds end = app_.now() + longest; app_.now() < end && app_.scene() == name;) {
        app_.wait(frame::interval);
        timedFrame(app_.stars() > 0 ? screens_["the star screen"].drawn : figures.drawn);
        if (std::lround(app_.now() / frame::interval) % 12 != 0) continue;
        if (app_.stars() > 0) end = std::min(end, app_.now() + 4);
        if (player != players().end() && app_.stars() == 0 && input::enabled())
            player->second.move(app_, Answer::right);
    }
}

// The longest stroke that one finger draws without a lift, the square wave: its trail grows to some 1,700
// dots, a dot a unit, before the clean strokes replace it. Each move's frame is timed with the step that
// moved the finger, which grows the trail.
void AppUnderTest::timeLongTrace() {
    const auto classes = worksheetsWithContentByClass();
    const auto squareWave = classes.find("Tracing_Shape_15");
    if (squareWave == classes.end()) return;
    showSplash(squareWave->second.front());
    app_.wait(1);
    drawFrame();
    std::vector<Vec2> checkpoints;
    for (const Sprite* checkpoint : app_.screen<ShapeTracing>().checkpoints().front())
        checkpoints.push_back(checkpoint->position());

    ScreenFigures& figures = screens_["Tracing_Shape_15, one long trace"];
    Vec2 finger = checkpoints.front();
    input::fingerDown(finger);
    for (const Vec2 next : checkpoints) {
        const int moves = static_cast<int>(std::ceil((next - finger).length() / 10));
        for (int move = 1; move <= moves; ++move) {
            const Vec2 point =
                finger + (next - finger) * static_cast<float>(move) / static_cast<float>(moves);
            const double step = millisecondsOf([&] {
                input::fingerMoved(point);
                app_.wait(frame::interval);
            });
            std::vector<double> drawn;
            if (timedFrame(drawn)) figures.drawn.push_back(step + drawn.front());
        }
        finger = next;
    }
    input::fingerUp(finger);
    app_.wait(6);
}

std::map<std::string, ScreenFigures> AppUnderTest::timeScreens(const std::vector<std::string>& only) {
    const auto wanted = [&](const std::string& name) {
        return only.empty() || std::ranges::count(only, name) > 0;
    };
    for (void (*open)() : {navigation::toLogin, navigation::toCharacterSelection, navigation::toOutOfDate,
                           navigation::toSubjectMap, navigation::toTopicChooser, navigation::toWorksheetMap,
                           navigation::toReportTopicChooser}) {
        if (!wanted("menus")) break;
        enrolDemoPupil();
        chosenSubject = 1;
        subtopicWorksheets.assign(50, 3);
        time(open, 5);
    }

    for (const auto& [activity, numbers] : worksheetsWithContentByClass()) {
        if (!wanted(activity)) continue;
        // Every frame is drawn and timed, so one worksheet of each class is played, for half a minute.
        showSplash(numbers[numbers.size() / 2]);
        time([this] { app_.wait(frame::interval); }, 30);
    }
    if (wanted("Tracing_Shape_15")) timeLongTrace();
    return screens_;
}

double ScreenFigures::median() const {
    return drawn.empty() ? 0 : quantile(drawn, 0.5);
}

double ScreenFigures::p95() const {
    return drawn.empty() ? 0 : quantile(drawn, 0.95);
}

double ScreenFigures::worst() const {
    return drawn.empty() ? 0 : std::ranges::max(drawn);
}

RestingFigures AppUnderTest::rest(Seconds wall) {
    NoApplication none;
    window_.handleEvents(none);  // such as the window's first exposure, which asks for a whole frame
    drawFrame();                 // what the harness's steps left undrawn
    const bool still = director::rest() > 0;
    const long shownBefore = window_.framesShown();
    const double drawnBefore = window_.sharesDrawn();
    const double cpuBefore = cpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::duration<Seconds>(wall);
    window_.run(none, [&] { return std::chrono::steady_clock::now() < end; });
    const Seconds took = std::chrono::duration<Seconds>(std::chrono::steady_clock::now() - start).count();
    const long shown = window_.framesShown() - shownBefore;
    return {
        .still = still,
        .cpuShare = (cpuSeconds() - cpuBefore) / took,
        .framesShown = static_cast<double>(shown) / took,
        .drawnShare = shown == 0 ? 0 : (window_.sharesDrawn() - drawnBefore) / static_cast<double>(shown)};
}

// A picture on which nothing moves at all, as no menu of the app is: the cost of a screen that waits.
class StillPicture : public Layer {
public:
    StillPicture() { add<Sprite>("splashScreen.png").at(frame::centre); }
};

// Each menu as it opens, an activity left alone after its first question, the star screen after its stars
// have landed, and a still picture, one after another, in rounds: on a machine that other work shares, a
// screen left alone for a few seconds may take a third more at one time than at another. Each screen's
// figures are those of its round of median CPU. Each row says what the screen shows.
std::map<std::string, RestingFigures> AppUnderTest::restOnScreens(Seconds each,
                                                                  const std::vector<std::string>& only) {
    constexpr int rounds = 3;
    std::map<std::string, std::vector<RestingFigures>> tried;
    for (int round = 0; round < rounds; ++round) restOnScreensOnce(each, only, tried);
    std::map<std::string, RestingFigures> screens;
    for (auto& [name, ofIt] : tried) {
        std::ranges::sort(ofIt, {}, &RestingFigures::cpuShare);
        RestingFigures& median = screens[name] = ofIt[ofIt.size() / 2];
        for (const RestingFigures& it : ofIt) median.cpuOfEachRound.push_back(it.cpuShare);
    }
    return screens;
}

namespace {

// What each screen left alone shows, for its row; the class that the scene reports is what `only` names.
std::string shownOn(const std::string& scene) {
    static const std::map<std::string, std::string> shown{
        {"Login_Page", "login"},
        {"Character_Selection", "character choice"},
        {"MainLevelScreen", "subject map"},
        {"TopicLevelScreen", "topic chooser"},
        {"LevelScreen_IceLand", "worksheet map"},
        {"AchivementLevelScreen", "report's topic chooser"},
        {"ballon_view", "balloons"},
        {"Letter_Tracing", "letter tracing"},
    };
    const auto found = shown.find(scene);
    return found == shown.end() ? scene : found->second;
}

}  // namespace

void AppUnderTest::restOnScreensOnce(Seconds each, const std::vector<std::string>& only,
                                     std::map<std::string, std::vector<RestingFigures>>& tried) {
    const auto wanted = [&](const std::string& scene) {
        return only.empty() || std::ranges::count(only, scene) > 0;
    };
    const auto restOn = [&](const std::string& row) { tried[row].push_back(rest(each)); };
    if (only.empty()) {
        director::replaceScene(makeScene<StillPicture>(), 0);
        app_.wait(1);
        restOn("a still picture");
    }
    for (void (*open)() :
         {navigation::toLogin, navigation::toCharacterSelection, navigation::toSubjectMap,
          navigation::toTopicChooser, navigation::toWorksheetMap, navigation::toReportTopicChooser}) {
        enrolDemoPupil();
        chosenSubject = 1;
        subtopicWorksheets.assign(50, 3);
        open();
        app_.wait(3);  // until it has come in and settled
        if (wanted(app_.scene())) restOn(shownOn(app_.scene()));
    }
    for (const int worksheet : {3, 1149}) {
        showSplash(worksheet);
        app_.wait(8);
        const std::string activity = app_.scene();
        if (wanted(activity)) restOn(shownOn(activity) + ", at rest");
        // The star screen follows every worksheet: it is left alone once its stars have landed.
        if (worksheet != 3 || !(wanted(activity) || wanted("LevelCompleted"))) continue;
        playToStars(app_);
        app_.wait(6);
        restOn("star screen, its stars landed");
    }
}

}  // namespace zuvo::bench
