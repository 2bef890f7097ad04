#include "app_figures.h"

#include <cmath>
#include <numeric>

#include "activities/shape_tracing/shape_tracing.h"
#include "app/navigation.h"
#include "app/shared_state/shared_state.h"
#include "engine/input/input.h"
#include "engine/ui/message_box.h"
#include "measure.h"
#include "support/harness/demo_pupil.h"
#include "support/harness/player.h"

namespace zuvo::bench {
namespace {

void raiseTo(double& worst, double figure) {
    worst = std::max(worst, figure);
}

}  // namespace

AppUnderTest::AppUnderTest(Window& window) : window_(window), app_({.sound = audio::Output::device}) {}

void AppUnderTest::drawFrame() {
    window_.drawFrame();
    window_.finishDrawing();
}

// The first frame may decode pictures that have just appeared.
double AppUnderTest::steadyFrame() {
    std::vector<double> frames(5);
    for (double& frame : frames) frame = millisecondsOf([this] { drawFrame(); });
    return median(frames);
}

// Up to the frame before the hand-over.
void AppUnderTest::showSplash(int worksheet) {
    selectedLevel = {worksheet, 0};  // with more to come, so that no certificate follows
    navigation::toDispatcher(worksheet);
    app_.wait(0.5);
    drawFrame();
}

MemoryFigures AppUnderTest::weigh() {
    enrolDemoPupil();
    const std::vector numbers(worksheetsWithContent().begin(), worksheetsWithContent().end());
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

void AppUnderTest::time(const std::function<void()>& open, Seconds longest) {
    double opening = millisecondsOf(open);
    app_.wait(0.1);  // through a fade, which begins with the old picture
    opening += millisecondsOf([this] { drawFrame(); });
    const std::string name = app_.scene();
    ScreenFigures& figures = screens_[name];
    raiseTo(figures.opening, opening);

    const auto player = players().find(name);
    std::vector<double> logic;
    for (Seconds end = app_.now() + longest; app_.now() < end && app_.scene() == name;) {
        logic.push_back(millisecondsOf([this] { app_.wait(frame::interval); }));
        if (logic.size() % 60 != 0) continue;
        raiseTo(figures.drawing, steadyFrame());
        if (app_.stars() > 0) end = std::min(end, app_.now() + 4);
        if (player != players().end() && app_.stars() == 0 && input::enabled())
            player->second.move(app_, Answer::right);
    }
    if (logic.empty()) return;
    raiseTo(figures.logic,
            std::accumulate(logic.begin(), logic.end(), 0.0) / static_cast<double>(logic.size()));
    raiseTo(figures.logicPeak, quantile(logic, 0.99));
}

// The longest stroke that one finger draws without a lift, the square wave: its trail grows to some 1,700
// dots, a dot a unit, before the clean strokes replace it. Each move is timed with its frame, and the drawing
// of the trail as it grows.
void AppUnderTest::timeLongTrace() {
    const auto& classes = worksheetsWithContentByClass();
    const auto squareWave = classes.find("Tracing_Shape_15");
    if (squareWave == classes.end()) return;
    showSplash(squareWave->second.front());
    app_.wait(1);
    std::vector<Vec2> checkpoints;
    for (const Sprite* checkpoint : app_.screen<ShapeTracing>().checkpoints().front())
        checkpoints.push_back(checkpoint->position());

    ScreenFigures& figures = screens_["Tracing_Shape_15, one long trace"];
    std::vector<double> logic;
    Vec2 finger = checkpoints.front();
    input::fingerDown(finger);
    for (const Vec2 next : checkpoints) {
        const int moves = static_cast<int>(std::ceil((next - finger).length() / 10));
        for (int move = 1; move <= moves; ++move) {
            const Vec2 point =
                finger + (next - finger) * static_cast<float>(move) / static_cast<float>(moves);
            logic.push_back(millisecondsOf([&] {
                input::fingerMoved(point);
                app_.wait(frame::interval);
            }));
            if (logic.size() % 20 == 0) raiseTo(figures.drawing, steadyFrame());
        }
        finger = next;
    }
    raiseTo(figures.drawing, steadyFrame());
    input::fingerUp(finger);
    figures.logic = std::accumulate(logic.begin(), logic.end(), 0.0) / static_cast<double>(logic.size());
    figures.logicPeak = quantile(logic, 0.99);
    app_.wait(6);
}

std::map<std::string, ScreenFigures> AppUnderTest::timeScreens() {
    for (void (*open)() : {navigation::toLogin, navigation::toCharacterSelection, navigation::toOutOfDate,
                           navigation::toSubjectMap, navigation::toTopicChooser, navigation::toWorksheetMap,
                           navigation::toReportTopicChooser}) {
        enrolDemoPupil();
        subjectNo = 1;
        selectedLevel.assign(50, 3);
        time(open, 5);
    }

    for (const auto& [activity, numbers] : worksheetsWithContentByClass()) {
        for (const int number : {numbers.front(), numbers[numbers.size() / 2], numbers.back()}) {
            showSplash(number);
            time([this] { app_.wait(frame::interval); }, 60);
        }
    }
    timeLongTrace();
    return screens_;
}

}  // namespace zuvo::bench
