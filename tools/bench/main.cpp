// Measures the app against a bare window with the same context, in one run, and sets each figure beside
// its target. It needs a display (`xvfb-run build/bench` will do) and an otherwise idle machine.
#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/app_launcher.h"
#include "app_figures.h"
#include "dispatch/activities.h"
#include "measure.h"

namespace zuvo::bench {
namespace {

using Pipe = std::unique_ptr<FILE, decltype(&pclose)>;

// The programs stand in the working directory, so no path passes through the shell.
Pipe startUntilFirstFrame(const char* command) {
    Pipe output(popen(command, "r"), pclose);
    char line[32];
    if (!output || !std::fgets(line, sizeof line, output.get()))
        throw std::runtime_error("No window can be opened.");
    return output;
}

double launchTime(const char* command) {
    std::vector<double> launches(9);
    for (double& launch : launches) {
        Pipe running(nullptr, pclose);
        launch = millisecondsOf([&] { running = startUntilFirstFrame(command); });
    }
    return median(launches);
}

void report(std::string_view what, double figure, double target, std::string_view unit,
            const std::string& detail) {
    fmt::print("{:<34}{:>8.2f} {:<3} at most {:<5} {:<7} {}\n", what, figure, unit, target,
               figure <= target ? "met" : "MISSED", detail);
}

void reportScreens(const std::map<std::string, ScreenFigures>& screens, double bareFrame) {
    fmt::print("{:<32}{:>9}{:>9}{:>9}{:>12}\n", "milliseconds", "opening", "drawing", "logic", "logic, 99%");
    for (const auto& [name, it] : screens) {
        fmt::print("{:<32}{:>9.1f}{:>9.1f}{:>9.3f}{:>12.3f}\n", name, it.opening, it.drawing, it.logic,
                   it.logicPeak);
    }
    auto activities = screens;
    std::erase_if(activities, [](const auto& screen) { return !isBuilt(screen.first); });
    const auto worst = [](const auto& among, double ScreenFigures::*figure) {
        const auto found =
            std::ranges::max_element(among, {}, [&](const auto& it) { return it.second.*figure; });
        return std::pair{found->second.*figure, found->first};
    };
    const auto [drawing, busiest] = worst(screens, &ScreenFigures::drawing);
    const auto [logic, heaviest] = worst(screens, &ScreenFigures::logicPeak);
    const auto [opening, slowest] = worst(activities, &ScreenFigures::opening);
    fmt::print("\n");
    report("drawn frame, to the bare one", drawing / bareFrame, 2, "x",
           fmt::format("{}: {:.1f} ms against {:.1f}", busiest, drawing, bareFrame));
    report("a frame's logic, 99 in 100", logic, 0.3, "ms", heaviest);
    report("hand-over to first frame", opening, 100, "ms", slowest);
}

int compare(Window& window) {
    const double bareLaunch = launchTime("exec ./bench_bare_window");
    const double appLaunch = launchTime("exec ./bench --first-frame");
    double bareFrame = 0;
    double bareMemory = 0;
    if (std::fscanf(startUntilFirstFrame("./bench_bare_window all").get(), "%lf %lf", &bareFrame,
                    &bareMemory) != 2) {
        return EXIT_FAILURE;
    }

    AppUnderTest app(window);
    const MemoryFigures memory = app.weigh();
    reportScreens(app.timeScreens(), bareFrame);
    report("launch, to the bare one", appLaunch / bareLaunch, 2, "x",
           fmt::format("{:.0f} ms against {:.0f}", appLaunch, bareLaunch));
    report("memory above the bare window's", memory.most - bareMemory, 60, "MB",
           fmt::format("{}: {:.0f} MB against {:.0f}", memory.heaviest, memory.most, bareMemory));
    report("growth from worksheet 20 to 500", memory.after500 - memory.after20, 5, "MB",
           fmt::format("{:.1f} MB to {:.1f}", memory.after20, memory.after500));
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace zuvo::bench

int main(int argc, char** argv) try {
    using namespace zuvo;

    setenv("SDL_AUDIODRIVER", "dummy", 0);  // sounds are decoded and mixed, but not heard
    Window window(App_Launcher::windowTitle);
    if (!window.isOpen()) return EXIT_FAILURE;
    window.setVerticalSync(false);

    if (argc > 1 && std::string_view(argv[1]) == "--first-frame") {
        bench::AppUnderTest app(window);
        app.drawFrame();
        std::puts("first frame");
        return std::fflush(stdout);
    }
    std::filesystem::current_path(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    return bench::compare(window);
} catch (const std::exception& fault) {
    fmt::print(stderr, "{}\n", fault.what());
    return EXIT_FAILURE;
}
