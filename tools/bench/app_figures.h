// Times and weighs the app, screen by screen, in a real window.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/host/window.h"
#include "support/harness/harness.h"

namespace zuvo::bench {

// In milliseconds; over all the worksheets tried.
struct ScreenFigures {
    double opening = 0;         // the worst: building it and drawing its first frame
    double firstFrame = 0;      // the worst first frame, in which its pictures first appear
    std::vector<double> drawn;  // every frame that was drawn, after the first

    double median() const;
    double p95() const;
    double worst() const;
};

// How busy the process is while a screen stays on, in the window's own loop.
struct RestingFigures {
    bool still = false;                  // nothing on it moved or waited to, when it was left alone
    double cpuShare = 0;                 // CPU seconds, of all its threads, for each second
    double framesShown = 0;              // for each second
    double drawnShare = 0;               // of the frame, in each frame shown
    std::vector<double> cpuOfEachRound;  // from the least, where a screen was left alone several times
};

struct MemoryFigures {
    double after20 = 0;
    double after500 = 0;
    double most = 0;  // at any moment
    std::string heaviest;
};

class AppUnderTest {
public:
    explicit AppUnderTest(Window& window);

    void drawFrame();
    // 500 worksheets in a row, of all classes or of those named.
    MemoryFigures weigh(const std::vector<std::string>& only = {});
    // The menus and every class, or only the classes named (and the menus, if "menus" is named).
    std::map<std::string, ScreenFigures> timeScreens(const std::vector<std::string>& only = {});
    // All of them, or only those named: each screen's round of median CPU.
    std::map<std::string, RestingFigures> restOnScreens(Seconds each,
                                                        const std::vector<std::string>& only = {});

private:
    void time(const std::function<void()>& open, Seconds longest);
    void timeLongTrace();
    void showSplash(int worksheet);
    bool timedFrame(std::vector<double>& into);
    RestingFigures rest(Seconds wall);
    void restOnScreensOnce(Seconds each, const std::vector<std::string>& only,
                           std::map<std::string, std::vector<RestingFigures>>& tried);

    Window& window_;
    Harness app_;
    std::map<std::string, ScreenFigures> screens_;
};

}  // namespace zuvo::bench
