// Times and weighs the app, screen by screen, in a real window.
#pragma once

#include <map>
#include <string>

#include "engine/host/window.h"
#include "support/harness/harness.h"

namespace zuvo::bench {

// In milliseconds; each is the worst among the worksheets tried.
struct ScreenFigures {
    double opening = 0;    // building it and drawing its first frame
    double drawing = 0;    // its busiest moment
    double logic = 0;      // the mean frame
    double logicPeak = 0;  // 99 frames in 100 take less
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
    MemoryFigures weigh();
    std::map<std::string, ScreenFigures> timeScreens();

private:
    void time(const std::function<void()>& open, Seconds longest);
    void timeLongTrace();
    void showSplash(int worksheet);
    double steadyFrame();

    Window& window_;
    Harness app_;
    std::map<std::string, ScreenFigures> screens_;
};

}  // namespace zuvo::bench
